#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/sdl_input.h"

using engine::EventType;

namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

// A stage that writes down what reaches it, with the stage point.
struct Recorder : testing::Test {
    Recorder() : input(stage) {
        auto note = [this](const char* what) {
            return [this, what](engine::Event& e) {
                log.push_back(std::string(what) + "@" + std::to_string(int(e.stageX)) + "," +
                              std::to_string(int(e.stageY)));
            };
        };
        stage.addEventListener(EventType::Press, note("press"));
        stage.addEventListener(EventType::Release, note("release"));
        stage.addEventListener(EventType::Move, note("move"));
        stage.addEventListener(EventType::KeyDown, [this](engine::Event& e) {
            if (e.key == engine::Key::Back) log.push_back("back");
        });
    }
    void feed(std::initializer_list<SDL_Event> events) {
        for (const auto& e : events) input.handle(e, 1600, 960);  // a window twice the stage
    }
    engine::Stage stage;
    engine::SdlInput input;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Recorder, TouchAndItsEmulatedMouseActOnce) {
    feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
          mouse(SDL_MOUSEBUTTONDOWN, 800, 240, SDL_TOUCH_MOUSEID),
          mouse(SDL_MOUSEBUTTONUP, 800, 240, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 7, 0.5f, 0.25f)});
    EXPECT_EQ(log, (Log{"press@400,120", "release@400,120"}));
}

TEST_F(Recorder, OnePointerAtATime) {
    feed({finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f),
          finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),     // second finger: ignored
          mouse(SDL_MOUSEBUTTONDOWN, 100, 100),      // the mouse as well
          finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f),
          finger(SDL_FINGERUP, 2, 0.9f, 0.9f),       // does not end the first press
          finger(SDL_FINGERUP, 1, 0.2f, 0.1f),
          mouse(SDL_MOUSEBUTTONUP, 100, 100)});      // its press was never taken
    EXPECT_EQ(log, (Log{"press@80,48", "release@160,48"}));

    log.clear();
    feed({mouse(SDL_MOUSEBUTTONDOWN, 400, 480), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
          mouse(SDL_MOUSEBUTTONUP, 1600, 960)});
    EXPECT_EQ(log, (Log{"press@200,240", "release@800,480"}));
}

TEST_F(Recorder, MovesMergeToTheLatestAndNeverOvertakeAPress) {
    feed({mouse(SDL_MOUSEMOTION, 10, 10), mouse(SDL_MOUSEMOTION, 20, 20), mouse(SDL_MOUSEMOTION, 40, 60)});
    EXPECT_TRUE(log.empty()) << "moves wait for the frame";
    input.flushMove();
    EXPECT_EQ(log, (Log{"move@20,30"}));
    input.flushMove();
    EXPECT_EQ(log.size(), 1u) << "nothing new to deliver";

    log.clear();
    feed({mouse(SDL_MOUSEMOTION, 200, 200), mouse(SDL_MOUSEBUTTONDOWN, 300, 300)});
    EXPECT_EQ(log, (Log{"move@100,100", "press@150,150"}));
}

TEST_F(Recorder, BackKeysAndFullScreenToggle) {
    struct Case {
        SDL_Keycode key;
        bool repeat;
        engine::InputAction action;
        bool back;
    } cases[] = {
        {SDLK_ESCAPE, false, engine::InputAction::None, true},
        {SDLK_AC_BACK, false, engine::InputAction::None, true},
        {SDLK_ESCAPE, true, engine::InputAction::None, false},  // held key: once
        {SDLK_F11, false, engine::InputAction::ToggleFullScreen, false},
        {SDLK_a, false, engine::InputAction::None, false},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(input.handle(key(c.key, c.repeat), 800, 480), c.action) << SDL_GetKeyName(c.key);
        EXPECT_EQ(log == Log{"back"}, c.back) << SDL_GetKeyName(c.key);
    }
}

TEST_F(Recorder, LosingFocusMidPressReleasesIt) {
    feed({mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEMOTION, 300, 300)});
    input.releaseAll();
    EXPECT_EQ(log, (Log{"press@50,50", "move@150,150", "release@150,150"}));
    EXPECT_FALSE(stage.pointerIsDown());
    feed({mouse(SDL_MOUSEBUTTONUP, 300, 300)});
    EXPECT_EQ(log.size(), 3u);
}
