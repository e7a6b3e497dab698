#pragma once
// A level in the whole game, on the shipped art and sounds: the root, the tutorial page,
// the level in its container. The bot plays; the tests look at the level and the sounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/SoundController_Mossbury.h"
#include "engine/app/headless_app.h"
#include "engine/display/clip.h"
#include "game/Mossbury.h"
#include "levels/framework/Level_Mossbury.h"

class LevelFixture : public ::testing::Test {
public:
    using SC = SoundController_Mossbury;

    void SetUp() override;
    void TearDown() override;

    void openTutorial();  // the menu's Play: the tutorial page of the root's `currentLevel`
    // From the menu through the tutorial page of `currentLevel` into the level.
    void startLevel(int currentLevel);
    Level_Mossbury* shownLevel() const;  // null when no level is shown

    void tick(int n = 1) { app.tick(n); }
    // The bot plays until `done` holds (true), or for `max` ticks (false).
    bool playUntil(const std::function<bool()>& done, int max = 20000);
    // Presses (and releases) at a point where the object itself takes the press, or at a
    // point on its shape; `@x,y` presses there.
    void press(const std::string& path);
    void pressAt(double x, double y);
    void moveOver(const std::string& path);

    engine::Clip& clip(const std::string& path);
    std::string textOf(const std::string& path);
    std::string label(const std::string& path) { return clip(path).currentLabel(); }
    std::string field(const std::string& name);
    bool sounding(int sound);

    engine::HeadlessApp app;
    Mossbury* root = nullptr;

private:
    bool pointOn(const std::string& path, double& x, double& y);
};
