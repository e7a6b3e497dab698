#pragma once
// Level 1 in the whole game, on the shipped art and sounds: the root, its tutorial page, the
// level in its container. The bot plays; the tests look at the level and the sounds.
#include <gtest/gtest.h>

#include <string>

#include "audio/SoundController_Mossbury.h"
#include "engine/app/headless_app.h"
#include "game/Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"

class Level1Test : public ::testing::Test {
public:
    using SC = SoundController_Mossbury;

    void SetUp() override;
    void TearDown() override;

    void openTutorial();            // the menu's Play: level 1's tutorial page
    void startLevel();              // from the menu through the tutorial page into the level
    Step1_Mossbury* level() const;  // null when no level 1 is shown

    void tick(int n = 1) { app.tick(n); }
    // The bot plays until `done` holds (true), or for `max` ticks (false).
    bool playUntil(const std::function<bool()>& done, int max = 20000);
    bool playToWish(const std::string& wish, int max = 20000);
    bool untilCanAct(int max = 400);
    // Presses (and releases) at a point where the object itself takes the press, or at a
    // point on its shape; `@x,y` presses there.
    void press(const std::string& path);
    void pressAt(double x, double y);

    engine::Clip& clip(const std::string& path);
    std::string textOf(const std::string& path);
    std::string label(const std::string& path) { return clip(path).currentLabel(); }
    bool sounding(int sound);

    engine::HeadlessApp app;
    Mossbury* root = nullptr;
};
