/*
 * Checks the easing curves and the life of a tween: start, stop, finish, restart and destruction,
 * including from inside callbacks. Time moves only when a test calls tweens().advance with a
 * number of seconds, so results do not depend on a clock. That list of running tweens is shared by
 * the tests, and several expect it to be empty at the end, so a tween left running in one would
 * disturb another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

using namespace engine;

TEST(Easing, KnownValues) {
    struct Case { Easing e; double t, want; };
    // Ease-out at 0.25 is 1 - 0.75^2 = 0.4375, and the strong form at 0.5 is 1 - 0.5^5 = 0.96875.
    // Back-in mirrors back-out, 1 - 1.0876975, and so dips below zero.
    const Case cases[] = {
        {Easing::Linear, 0.3, 0.3},
        {Easing::RegularEaseOut, 0.5, 0.75},
        {Easing::RegularEaseOut, 0.25, 0.4375},
        {Easing::RegularEaseIn, 0.5, 0.25},
        {Easing::StrongEaseOut, 0.5, 0.96875},
        // Back-out overshoots: (t-1)^2 ((s+1)(t-1) + s) + 1 with s = 1.70158.
        {Easing::BackOut, 0.5, 1.0876975},
        {Easing::BackOut, 0.8, 1.0464506},
        {Easing::BackIn, 0.5, -0.0876975},
    };
    for (const auto& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.want, 1e-6) << int(c.e) << " at " << c.t;
    // A curve that missed 0 or 1 at its ends would make a tween jump as it starts or finishes.
    for (Easing e : {Easing::Linear, Easing::RegularEaseOut, Easing::RegularEaseIn, Easing::BackOut,
                     Easing::BackIn, Easing::StrongEaseOut}) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-12);
        EXPECT_NEAR(ease(e, 1), 1, 1e-12);
    }
}

TEST(Tween, RunsInSecondsAndFinishesInsideTheTickThatEndsIt) {
    // -1 lies outside the tween's 10..20, so it shows that the setter has not been called yet.
    double v = -1;
    std::vector<double> atFinish;
    Tween t([&](double x) { v = x; }, Easing::Linear, 10, 20, 0.5);
    t.onFinish = [&] { atFinish.push_back(v); };
    tweens().advance(0.25);
    EXPECT_EQ(v, -1);  // not started
    t.start();
    EXPECT_EQ(v, 10);
    tweens().advance(0.25);
    EXPECT_DOUBLE_EQ(v, 15);
    // Stopping keeps the progress, so resume has 0.25 seconds left to run.
    t.stop();
    tweens().advance(0.25);
    EXPECT_DOUBLE_EQ(v, 15);
    t.resume();
    // The step is longer than the time left; the value still ends on exactly 20.
    tweens().advance(0.3);
    EXPECT_EQ(v, 20);
    // The callback saw 20, so the last value is set before onFinish runs.
    EXPECT_EQ(atFinish, std::vector<double>{20});
    EXPECT_FALSE(t.running());
    EXPECT_EQ(tweens().count(), 0u);

    // Runs from the current 20 to 0 over one second, so half a second later it stands at 10.
    t.continueTo(0, 1);  // from where it stands
    tweens().advance(0.5);
    EXPECT_DOUBLE_EQ(v, 10);
}

TEST(Tween, ACallbackMayRestartTweensWhichMoveFromTheNextTick) {
    double v = 0, w = 0;
    int finishes = 0;
    Tween t([&](double x) { v = x; }, Easing::Linear, 0, 1, 0.1);
    Tween other([&](double x) { w = x; }, Easing::Linear, 0, 10, 1);  // after t in the list
    t.onFinish = [&] {
        // Retargeting makes t finish again; without this stop the callback would restart both
        // tweens each time.
        if (++finishes > 1) return;
        t.retarget(1, 3, 0.2);
        other.retarget(5, 6, 0.2);  // already running: restarting it counts as a start
    };
    t.start();
    other.start();
    tweens().advance(0.1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(v, 1);  // restarted, and not moved in the same advance
    // other's turn comes after t's in this advance, yet it holds its new start value instead of
    // moving on from it.
    EXPECT_EQ(w, 5);
    EXPECT_TRUE(t.running());
    tweens().advance(0.1);
    EXPECT_DOUBLE_EQ(v, 2);
    EXPECT_DOUBLE_EQ(w, 5.5);
    tweens().advance(0.1);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(v, 3);
}

TEST(Tween, TweensMayBeDestroyedOrStartedMidAdvance) {
    std::vector<int> moved;
    std::unique_ptr<Tween> second, late;
    // start() calls the setter straight away, so the callback must do nothing until both tweens
    // are running.
    bool armed = false;
    Tween first([&](double) {
        if (!armed) return;
        moved.push_back(1);
        second.reset();  // destroyed before its turn in this advance
        if (!late) {
            late = std::make_unique<Tween>([&](double) { moved.push_back(3); }, Easing::Linear, 0,
                                           1, 1);
            late->start();  // sets its start value now, moves from the next advance
        }
    }, Easing::Linear, 0, 1, 1);
    second = std::make_unique<Tween>([&](double) { moved.push_back(2); }, Easing::Linear, 0, 1, 1);
    first.start();
    second->start();
    moved.clear();
    armed = true;
    tweens().advance(0.1);
    // The 3 comes from late setting its start value, and in the next advance from its first real
    // move. No 2 appears, since second was gone before its turn.
    EXPECT_EQ(moved, (std::vector<int>{1, 3}));
    moved.clear();
    tweens().advance(0.1);
    EXPECT_EQ(moved, (std::vector<int>{1, 3}));
    late.reset();
    first.stop();
    EXPECT_EQ(tweens().count(), 0u);
}

TEST(Tween, AFinishCallbackMayDestroyItsOwnTween) {
    auto t = std::make_unique<Tween>([](double) {}, Easing::BackOut, 0, 1, 0.1);
    bool done = false;
    t->onFinish = [&] {
        // The next line still uses the captures, so the closure has to outlive the tween that held
        // it.
        t.reset();  // clean under ASan
        done = true;
    };
    t->start();
    tweens().advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(tweens().count(), 0u);
}
