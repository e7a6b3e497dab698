// Where Level 1 runs the shared machinery in its own order: its tick after the end, its
// pause button, picks while a story step has stopped them.
#include "engine/display/stage.h"
#include "tests/game/level1_fixture.h"

namespace {

TEST_F(Level1Test, AfterTheEndTheTickGoesOnUntilThePopUpIsUp) {
    // Past the pause button while only `endGame` is set (the lose path); stopped there once
    // the pop-up is up.
    struct Case {
        bool levelPop;
        bool barRuns;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message() << "levelPop " << c.levelPop);
        TearDown();
        SetUp();
        startLevel();
        clip("btnPause").gotoAndStop(2);
        level()->updateScoreBar();
        level()->endGame = true;
        level()->levelPop = c.levelPop;
        tick();
        EXPECT_EQ(textOf("scorePanel.scoreText"), "100");
        EXPECT_EQ(clip("btnPause").currentFrame(), 1);
        EXPECT_EQ(level()->barOf(0).length, c.barRuns ? 1 : 0);
    }
}

TEST_F(Level1Test, PauseButtonAlsoParksTheHandAndRefusesWhilePaused) {
    startLevel();
    auto* hand = level()->child<engine::DisplayObject>("bigHand");
    hand->x = 100;
    Mossbury::Paused = true;
    press("btnPause");
    EXPECT_FALSE(hand->visible);
    EXPECT_EQ(hand->x, -500);
    EXPECT_EQ(clip("btnPause").currentFrame(), 1);
    EXPECT_TRUE(Mossbury::Paused);
}

TEST_F(Level1Test, NothingIsPickedOrTappedWhilePicksAreStopped) {
    startLevel();
    ASSERT_TRUE(untilCanAct());
    level()->canPick = false;
    press("door1");  // the first wish's tap
    EXPECT_EQ(clip("door1").currentFrame(), 1);
    level()->canPick = true;
    press("door1");
    EXPECT_NE(clip("door1").currentFrame(), 1);
}

}  // namespace
