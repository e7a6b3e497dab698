#pragma once
// The test level on a headless stage, inside a level container (and, for the tests that
// leave the level, inside the game root), with the sound controller on the recording output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SoundController_Mossbury.h"
#include "engine/app/headless_app.h"
#include "engine/display/text.h"
#include "game/Container_Mossbury.h"
#include "game/Mossbury.h"
#include "tests/game/framework_test_level.h"

class FrameworkLevel : public ::testing::Test {
protected:
    using SC = SoundController_Mossbury;

    void SetUp() override;
    void TearDown() override;

    // Builds the level (values `p`) in a container, under the game root when asked.
    void build(const LevelParams& p = TestLevel_Mossbury::defaults(), bool underRoot = false);

    // Takes the level away and builds a fresh one (for a table of cases in one test).
    void rebuild(const LevelParams& p = TestLevel_Mossbury::defaults());

    void tick(int n = 1) { app.tick(n); }
    // Ticks until the bubble rests on "canAct" (fails the test after `max` ticks).
    void untilCanAct(int max = 200);
    void press(const std::string& path);  // at the centre of the object's picture
    void pressAt(double x, double y);

    engine::Clip& clip(const std::string& path);
    std::string textOf(const std::string& path);
    int barFrame() { return clip("gameBar").currentFrame(); }

    bool sounding(int sound);
    int starts(int sound);

    engine::HeadlessApp app;
    Mossbury* root = nullptr;
    Container_Mossbury* container = nullptr;
    TestLevel_Mossbury* level = nullptr;
    SC* sounds = nullptr;

private:
    std::unique_ptr<SC> ownSounds;
    int gapsBefore = 0;
};
