#include "engine/app/sdl_input.h"

namespace engine {

namespace {

// Keys that act as the device's back key.
constexpr SDL_Keycode kBackKeys[] = {SDLK_ESCAPE, SDLK_AC_BACK};

}  // namespace

void SdlInput::flushMove() {
    if (!movePending_) return;
    movePending_ = false;
    stage_.pointerMove(pendingMove_.x, pendingMove_.y);
}

void SdlInput::down(Source s, Point p) {
    if (active_ != Source::None) return;  // a second finger or the other device: ignored
    flushMove();
    active_ = s;
    stage_.pointerDown(p.x, p.y);
}

void SdlInput::up(Point p) {
    flushMove();
    active_ = Source::None;
    stage_.pointerUp(p.x, p.y);
}

void SdlInput::move(Point p) {
    movePending_ = true;
    pendingMove_ = p;
}

void SdlInput::releaseAll() {
    if (active_ == Source::None) return;
    Point p = movePending_ ? pendingMove_ : stage_.pointer();
    up(p);
}

InputAction SdlInput::handle(const SDL_Event& e, int windowW, int windowH) {
    auto fromWindow = [&](int x, int y) {
        return Point{windowW > 0 ? x * double(stage_.width()) / windowW : x,
                     windowH > 0 ? y * double(stage_.height()) / windowH : y};
    };
    auto fromTouch = [&](float x, float y) {
        return Point{x * double(stage_.width()), y * double(stage_.height())};
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            down(Source::Mouse, fromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            active_ == Source::Mouse)
            up(fromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Hovering moves the pointer too (the hand over buttons), unless a finger has it.
        if (e.motion.which != SDL_TOUCH_MOUSEID && active_ != Source::Finger)
            move(fromWindow(e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
        if (active_ == Source::None) {
            finger_ = e.tfinger.fingerId;
            down(Source::Finger, fromTouch(e.tfinger.x, e.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (active_ == Source::Finger && e.tfinger.fingerId == finger_)
            move(fromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (active_ == Source::Finger && e.tfinger.fingerId == finger_)
            up(fromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) return InputAction::ToggleFullScreen;
        for (SDL_Keycode k : kBackKeys)
            if (e.key.keysym.sym == k) {
                flushMove();
                stage_.keyDown(Key::Back);
            }
        break;
    default:
        break;
    }
    return InputAction::None;
}

}  // namespace engine
