// The tick: its order of duties, the pause, wish bubbles and mood clocks.
#include "levels/framework/LevelTiming.h"
#include "tests/game/framework_fixture.h"

namespace {

class FrameworkTick : public FrameworkLevel {
protected:
    void SetUp() override {
        FrameworkLevel::SetUp();
        build();
    }
};

TEST_F(FrameworkTick, WhilePausedOnlyTheScoreTextAndTheCarryingDutyRun) {
    Mossbury::Paused = true;
    level->updateScoreBar();
    level->waiting() = false;
    tick(40);
    EXPECT_EQ(textOf("scorePanel.scoreText"), "100");
    EXPECT_EQ(level->orderWait, 0);        // the opening delay stands
    EXPECT_EQ(level->wishOf(), "");
    EXPECT_EQ(level->waitTime(), 0);      // so does the mood clock
    EXPECT_EQ(level->barOf(0).length, 0);     // and the bar
    EXPECT_EQ(barFrame(), 1);
    EXPECT_EQ(level->child<engine::DisplayObject>("bigHand")->x, -500);

    Mossbury::Paused = false;
    tick(10);
    EXPECT_EQ(level->wishOf(), "wantApple");  // the opening delay counted from the pause on
}

TEST_F(FrameworkTick, OpeningDelayRunsBeforeOrAfterTheBarByLevel) {
    // An opening step that scores: the bar steps in the same tick only if the opening delay
    // runs before the bar duties.
    struct Case {
        bool openingAfterBar;
        int barAfterFirstTick;
    };
    for (Case c : {Case{false, 2}, Case{true, 1}}) {
        SCOPED_TRACE(c.openingAfterBar);
        LevelParams p = TestLevel_Mossbury::defaults();
        p.openingAfterBar = c.openingAfterBar;
        rebuild(p);
        level->opening = {{1, [this] { level->updateScoreBar(); }}};
        tick();
        EXPECT_EQ(barFrame(), c.barAfterFirstTick);
        EXPECT_FALSE(level->canShow);
        tick();
        EXPECT_EQ(barFrame(), 2);
    }
}

TEST_F(FrameworkTick, AfterTheEndTheTickStopsRightAfterTheScore) {
    // Level 1's own order is tested with it (level1_tick_test.cpp).
    struct Case {
        bool endGame, levelPop;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(::testing::Message() << "endGame " << c.endGame << " levelPop " << c.levelPop);
        rebuild();
        clip("btnPause").gotoAndStop(2);
        level->updateScoreBar();
        level->endGame = c.endGame;
        level->levelPop = c.levelPop;
        tick();
        EXPECT_EQ(textOf("scorePanel.scoreText"), "100");
        EXPECT_EQ(clip("btnPause").currentFrame(), 2);
        EXPECT_EQ(level->barOf(0).length, 0);
    }
}

TEST_F(FrameworkTick, MoodClockRunsAfterTheBubbleCountdown) {
    // Showing the bubble resets the clock (as some levels do); the clock then counts that
    // same tick, so it stands at 1, not 0, after it.
    level->wishChannels[0].onShown = [this] { level->waitTime() = 0; };
    while (level->wishOf().empty()) tick();
    level->waitTime() = 50;
    while (clip("bubble").currentFrame() == 1) tick();
    EXPECT_EQ(level->waitTime(), 1);
}

TEST_F(FrameworkTick, CarryingDutyTurnsTheSoundPanelOnAndHidesTheHandCursor) {
    auto* panel = level->child<engine::DisplayObject>("soundPannel");
    tick();
    EXPECT_FALSE(panel->mouseEnabled);
    press("apple");
    tick();
    EXPECT_TRUE(panel->mouseEnabled);
    EXPECT_FALSE(level->showHand);
    EXPECT_FALSE(level->child<engine::DisplayObject>("bigHand")->visible);
}

TEST_F(FrameworkTick, BubbleShowsAfterItsDelayAndASecondWishWaitsForIt) {
    while (level->wishOf().empty()) tick();  // that tick counted the first of 8
    tick(6);
    EXPECT_EQ(clip("bubble").currentFrame(), 1);
    tick();
    EXPECT_EQ(clip("bubble").currentFrame(), 2);
    EXPECT_EQ(clip("bubble.hint").currentLabel(), "wantApple");
    EXPECT_FALSE(level->wishChannel(0).show);
    untilCanAct();
    EXPECT_EQ(clip("hand1").currentFrame(), 2);  // the hint routine ran at "canAct"

    // A second wish while the first is showing waits for the bubble to be hidden.
    level->wishOf() = "wantBall";
    level->wishChannel(0).show = true;
    tick(30);
    EXPECT_EQ(clip("bubble.hint").currentLabel(), "wantApple");
    EXPECT_EQ(level->wishChannel(0).count, 0);
    clip("bubble").gotoAndStop(1);
    tick(7);
    EXPECT_EQ(clip("bubble").currentFrame(), 1);
    tick();
    EXPECT_EQ(clip("bubble").currentFrame(), 2);
    EXPECT_EQ(clip("bubble.hint").currentLabel(), "wantBall");
}

TEST_F(FrameworkTick, IdleMoodStepsOnThe81stUnpausedTickThenEveryPeriod) {
    untilCanAct();
    level->waitTime() = 0;  // as an act does, between ticks
    tick(40);
    Mossbury::Paused = true;
    tick(25);                // paused ticks do not count
    Mossbury::Paused = false;
    tick(40);
    EXPECT_EQ(clip("baby").currentLabel(), "normal");
    const int watches = starts(SC::SOUND_WATCH);
    tick();
    EXPECT_EQ(clip("baby").currentLabel(), "watch");
    EXPECT_EQ(starts(SC::SOUND_WATCH), watches + 1);

    for (const char* next : {"tense", "sobbing", "tense", "sobbing", "tense"}) {
        tick(79);
        EXPECT_NE(clip("baby").currentLabel(), next);
        tick();
        EXPECT_EQ(clip("baby").currentLabel(), next);
        // The sob loop sounds while she sobs and stops when she is tense again.
        EXPECT_EQ(sounding(SC::SOUND_SOB), std::string(next) == "sobbing");
    }
}

TEST_F(FrameworkTick, CelebrationWaitsItsTicksThenTakesTheNextStep) {
    untilCanAct();
    press("apple");
    press("baby");
    ASSERT_TRUE(level->celebration().on);
    EXPECT_TRUE(sounding(SC::SOUND_CLAP));
    tick(39);
    EXPECT_TRUE(level->celebration().on);
    tick();
    EXPECT_FALSE(level->celebration().on);
    EXPECT_EQ(level->celebration().count, 0);
    EXPECT_FALSE(sounding(SC::SOUND_CLAP));
    EXPECT_EQ(level->wishOf(), "wantCookie");

    // With no celebration label showing yet, the check comes back every tick.
    clip("baby").gotoAndStop("normal");
    level->celebration().on = true;
    tick(60);
    EXPECT_TRUE(level->celebration().on);
    clip("baby").gotoAndStop("clap");
    tick();
    EXPECT_FALSE(level->celebration().on);
}

}  // namespace

namespace {

TEST_F(FrameworkTick, RubCountsMovesOverItsTargetOnlyAtItsWishWithNothingCarried) {
    int done = 0;
    level->rubs = {{"baby", "wantApple", 0, "", 4, {}, [&] { ++done; }, 0}};
    auto rub = [this] {
        engine::Rect b = level->child<engine::DisplayObject>("baby")->boundsIn(nullptr);
        app.stage().pointerMove(b.x + b.w / 2, b.y + b.h / 2);
        app.stage().pointerMove(b.x + b.w / 2 + 3, b.y + b.h / 2);
    };
    while (level->wishOf().empty()) tick();
    rub();  // the bubble is not up yet
    untilCanAct();
    rub();
    press("apple");
    rub();  // something is carried
    tick(12);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(level->rubs[0].count, 2);
    press("baby");  // delivers the apple: the bubble goes
    level->wishOf() = "wantApple";
    level->wishChannel(0).show = true;
    tick(15);
    untilCanAct();
    rub();
    EXPECT_EQ(done, 1);
}

TEST_F(FrameworkTick, RunningClockStopsOnceTheLastActIsDone) {
    LevelTiming::timed = true;
    LevelParams p = TestLevel_Mossbury::defaults();
    p.levelTime = 2;
    rebuild(p);
    tick(24);
    ASSERT_EQ(level->levelTime, 1);
    level->wishOf() = "wantBall";
    level->wishChannel(0).show = true;
    untilCanAct();
    press("ball");
    press("hitBox");  // the last act
    tick(24 * 3);
    EXPECT_EQ(level->levelTime, 1);
    EXPECT_TRUE(level->levelPop);
}

}  // namespace
