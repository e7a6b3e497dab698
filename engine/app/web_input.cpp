#include "engine/app/web_input.h"

namespace engine {

void WebInput::flushMove() {
    if (!movePending_) return;
    movePending_ = false;
    stage_.pointerMove(pendingMove_.x, pendingMove_.y);
}

void WebInput::down(Source s, Point p) {
    if (active_ != Source::None) return;  // a second finger or the other device: ignored
    flushMove();
    active_ = s;
    ++presses_;
    stage_.pointerDown(p.x, p.y);
}

void WebInput::up(Source s, Point p) {
    if (active_ == Source::None || s != active_) return;
    flushMove();
    active_ = Source::None;
    stage_.pointerUp(p.x, p.y);
}

void WebInput::move(Source s, Point p) {
    // Hovering moves the pointer too (the hand over buttons), unless a finger has it.
    if (active_ != Source::None && s != active_) return;
    movePending_ = true;
    pendingMove_ = p;
}

void WebInput::releaseAll() {
    if (active_ == Source::None) return;
    up(active_, movePending_ ? pendingMove_ : stage_.pointer());
}

void WebInput::back() {
    flushMove();
    stage_.keyDown(Key::Back);
}

}  // namespace engine
