#include <gtest/gtest.h>

#include "engine/app/tick_clock.h"

TEST(TickClock, SameTicksPerSecondWhateverTheFrameRate) {
    const uint64_t perSecond = 1'000'000'000;  // nanoseconds, as a performance counter
    for (int fps : {30, 60, 75, 120, 144, 240}) {
        engine::TickClock clock(24, perSecond);
        int ticks = 0;
        uint64_t sent = 0;
        for (int f = 1; f <= fps * 5; ++f) {
            uint64_t now = perSecond * f / fps;  // frame times that don't divide evenly
            ticks += clock.advance(now - sent);
            sent = now;
        }
        EXPECT_EQ(ticks, 120) << fps << " frames a second";
    }
}

TEST(TickClock, SlowFramesRunSeveralTicksAndAStallIsNotReplayed) {
    engine::TickClock clock(24, 1000, 6);
    EXPECT_EQ(clock.advance(100), 2);   // 10 fps: 2.4 ticks a frame
    EXPECT_EQ(clock.advance(100), 2);
    EXPECT_EQ(clock.advance(100), 3);   // the fractions add up
    EXPECT_EQ(clock.advance(10'000), 6) << "ten seconds in a dialog: capped";
    clock.reset();
    EXPECT_EQ(clock.advance(41), 0);
    EXPECT_EQ(clock.advance(1), 1);
}

TEST(TickClock, ARateChangeKeepsThePartTickWaited) {
    engine::TickClock clock(24, 1000);
    EXPECT_EQ(clock.advance(20), 0);  // about half a tick at 24
    clock.setRate(12);
    EXPECT_EQ(clock.advance(63), 0) << "at 12 a second a tick is 83.3 ms; 83 have passed";
    EXPECT_EQ(clock.advance(1), 1);
    EXPECT_EQ(clock.advance(250), 3);
}

TEST(TickClock, SleepingUntilTheNextTickWakesOnIt) {
    // A loop that sleeps exactly as long as told loses no tick and wakes for each.
    const uint64_t perSecond = 1'000'000'007;  // a rate the tick does not divide
    engine::TickClock clock(24, perSecond);
    int ticks = 0, idle = 0;
    for (int wake = 0; wake < 24 * 5; ++wake) {
        int due = clock.advance(clock.countsToNextTick());
        ticks += due;
        idle += due == 0;
    }
    EXPECT_EQ(ticks, 120);
    EXPECT_EQ(idle, 0) << "woke before a tick was due";
    EXPECT_EQ(clock.advance(clock.countsToNextTick() - 1), 0) << "woke a count early";
}
