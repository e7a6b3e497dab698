// Presses: picks, drops, misses and what a miss costs; held objects and stack props.
#include "engine/display/stage.h"
#include "tests/game/framework_fixture.h"

namespace {

class FrameworkPress : public FrameworkLevel {
protected:
    void SetUp() override {
        FrameworkLevel::SetUp();
        build();
    }
    void pressFloor() { pressAt(400, 460); }  // nothing there takes a press
    // The snap-back runs for 0.4 s: 10 ticks at 24 a second, and one more for good measure.
    void flyBack() { tick(11); }
};

TEST_F(FrameworkPress, DropBeforeCanActSnapsBackWithItsPenalty) {
    while (level->wishOf().empty()) tick();
    ASSERT_NE(clip("bubble").currentLabel(), "canAct");
    clip("gameBar").gotoAndStop(10);
    tick(3);
    level->waitTime() = 30;

    press("apple");
    ASSERT_TRUE(level->carrying("Dapple"));
    EXPECT_FALSE(level->child<engine::DisplayObject>("apple")->visible);
    const int drops = starts(SC::SOUND_DROP);
    press("baby");  // the right place and the right wish, but the bubble is not up yet

    EXPECT_TRUE(level->t1->running());
    EXPECT_EQ(starts(SC::SOUND_DROP), drops + 1);
    EXPECT_EQ(level->waitTime(), 0);
    EXPECT_EQ(barFrame(), 8);
    EXPECT_EQ(clip("baby").currentLabel(), "tense");
    EXPECT_EQ(level->gameScore, 0);

    // Until it has landed the double counts as carried: presses do nothing, pause refuses.
    press("ball");
    press("btnPause");
    EXPECT_TRUE(level->carrying("Dapple"));
    EXPECT_EQ(starts(SC::SOUND_DROP), drops + 1);  // no second miss
    EXPECT_EQ(barFrame(), 8);
    EXPECT_EQ(clip("btnPause").currentFrame(), 1);
    EXPECT_FALSE(Mossbury::Paused);

    flyBack();
    EXPECT_FALSE(level->dragObject);
    EXPECT_FALSE(level->targetObject);
    EXPECT_TRUE(level->child<engine::DisplayObject>("apple")->visible);
    EXPECT_EQ(level->gameScore, 0);
}

// A miss costs bar and mood only where a mood clock can feel it: not while the baby waits,
// and not through a character without a mood clock (a teacher), who is never busy that way.
TEST_F(FrameworkPress, AMissCostsNothingWhereNoMoodClockFeelsIt) {
    for (bool withTeacher : {false, true}) {
        SCOPED_TRACE(withTeacher ? "the baby waits, a teacher stands by" : "the baby waits");
        rebuild();
        if (withTeacher) {
            level->characters.push_back({0, {}, "baby"});
            tick(100);
            EXPECT_EQ(level->waitTime(1), 0) << "a teacher has no clock";
            EXPECT_GT(level->waitTime(0), 0);
        }
        clip("gameBar").gotoAndStop(10);
        clip("baby").gotoAndStop("normal");
        level->waiting() = true;
        press("apple");
        pressFloor();
        EXPECT_TRUE(level->t1->running());
        EXPECT_EQ(barFrame(), 10);
        EXPECT_EQ(clip("baby").currentLabel(), "normal");
    }
}

// A row's gate is one more condition of its drop or tap: closed, the press is a miss (a
// drop) or nothing (a tap); open, the row's act runs.
TEST_F(FrameworkPress, ARowsGateDecidesWhetherItsActRuns) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        rebuild();
        level->characterDrops[0].gate = [open] { return open; };
        int taps = 0;
        level->taps.push_back({"hitBox", "", false, 0, "", [&taps] { ++taps; }, [open] { return open; }});
        untilCanAct();
        level->child<engine::DisplayObject>("hitBox")->mouseEnabled = true;
        press("hitBox");
        EXPECT_EQ(taps, open ? 1 : 0) << "a tap row under any wish";

        press("apple");
        press("baby");
        EXPECT_EQ(level->t1->running(), !open);
        EXPECT_EQ(level->gameScore, open ? 100 : 0);
    }
}

TEST_F(FrameworkPress, HeldObjectStaysOnThePointerOnlyWhileItsWishHolds) {
    struct Case {
        const char* wish;
        bool held;
    };
    for (Case c : {Case{"wantBall", true}, Case{"wantApple", false}}) {
        SCOPED_TRACE(c.wish);
        rebuild();
        while (level->wishOf().empty()) tick();
        level->wishOf() = c.wish;
        untilCanAct();
        clip("gameBar").gotoAndStop(10);

        press("ball");
        pressFloor();
        EXPECT_EQ(level->t1->running(), !c.held);
        EXPECT_EQ(barFrame(), c.held ? 10 : 8);
        flyBack();
        EXPECT_EQ(level->carrying("Dball"), c.held);
        if (c.held) {
            // Still on the pointer: it follows it, and the right target takes it.
            app.stage().pointerMove(250, 300);
            tick();
            engine::Rect b = level->child<engine::DisplayObject>("Dball")->boundsIn(nullptr);
            EXPECT_NEAR(b.x + b.w / 2, 250, 1);
            EXPECT_NEAR(b.y + b.h / 2, 300, 1);
            press("hitBox");
            EXPECT_FALSE(level->dragObject);
            EXPECT_EQ(level->gameScore, 100);
        }
    }
}

TEST_F(FrameworkPress, MissedDoubleFliesBackToItsPlaceAndAStackStepsBack) {
    struct Case {
        const char* prop;
        double x, y;     // where the double lands
        int frameAfter;  // the prop's frame once it has landed
    };
    // The cookie plate has its own landing spots; the apple goes back to where it lies.
    for (Case c : {Case{"cookies", 282, 404, 1}, Case{"apple", 170, 400, 1}}) {
        SCOPED_TRACE(c.prop);
        rebuild();
        press(c.prop);
        ASSERT_TRUE(level->carryingAny());
        if (std::string(c.prop) == "cookies") {
            EXPECT_EQ(clip("cookies").currentFrame(), 2);
        }
        pressFloor();
        flyBack();
        EXPECT_DOUBLE_EQ(level->t1->value(), c.x);
        EXPECT_DOUBLE_EQ(level->t2->value(), c.y);
        EXPECT_EQ(clip(c.prop).currentFrame(), c.frameAfter);
        EXPECT_TRUE(level->child<engine::DisplayObject>(c.prop)->visible);
        // Back where it was, it can be picked again.
        press(c.prop);
        EXPECT_TRUE(level->carryingAny());
    }
}

TEST_F(FrameworkPress, OnePressCompletesOneActAndPicksAreRefusedWhileCarrying) {
    untilCanAct();
    press("apple");
    press("cookies");  // a second pick while carrying: a miss, not a swap
    EXPECT_TRUE(level->carrying("Dapple"));
    EXPECT_TRUE(level->t1->running());
    tick(11);
    press("apple");
    press("baby");
    EXPECT_EQ(level->gameScore, 100);
    EXPECT_FALSE(level->dragObject);
    EXPECT_EQ(clip("bubble").currentFrame(), 1);
    EXPECT_EQ(clip("baby").currentLabel(), "clap");
}

TEST_F(FrameworkPress, PauseButtonPausesOnlyWithNothingCarried) {
    press("btnPause");
    EXPECT_TRUE(Mossbury::Paused);
    EXPECT_EQ(clip("btnPause").currentFrame(), 2);
    EXPECT_FALSE(level->child<engine::DisplayObject>("bigHand")->visible);
    tick(5);
    EXPECT_EQ(clip("btnPause").currentFrame(), 2);
    Mossbury::Paused = false;
    tick();
    EXPECT_EQ(clip("btnPause").currentFrame(), 1);

    press("apple");
    press("btnPause");
    EXPECT_FALSE(Mossbury::Paused);
    EXPECT_EQ(clip("btnPause").currentFrame(), 1);
}

TEST_F(FrameworkPress, PauseButtonPressedWhilePausedShowsItsFrameWithoutPausingTwice) {
    // Pressed while the root is already paused (its pause screen up): the pressed frame
    // again, the hand cursor hidden where it is. Level 1's differs (level1_tick_test.cpp).
    auto* hand = level->child<engine::DisplayObject>("bigHand");
    hand->x = 100;
    Mossbury::Paused = true;
    press("btnPause");
    EXPECT_FALSE(hand->visible);
    EXPECT_EQ(hand->x, 100);
    EXPECT_EQ(clip("btnPause").currentFrame(), 2);
    EXPECT_TRUE(Mossbury::Paused);
}

}  // namespace
