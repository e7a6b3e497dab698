// Score, the happiness bar's rises and falls, the time display and the rating.
#include "tests/game/framework_fixture.h"

namespace {

class FrameworkScore : public FrameworkLevel {
protected:
    void SetUp() override {
        FrameworkLevel::SetUp();
        build();
        level->waiting() = true;  // keep the moods out of the way
        level->opening.clear();
    }
    // Ticks while a rise runs; returns how many ticks it ran and how far the bar moved.
    std::pair<int, int> rise() {
        const int from = barFrame();
        int ticks = 0;
        while (level->barOf(0).filling && ticks < 1000) {
            tick();
            ++ticks;
        }
        return {ticks, barFrame() - from};
    }
};

TEST_F(FrameworkScore, ARiseLastsOneLengthAndMovesByWhereTheStepCounterStood) {
    struct Case {
        int stepPeriod, riseLength;
        int countBefore;  // `happyCount` left by the rise before (0 at the start)
        int frames;
    };
    for (Case c : {Case{8, 34, 0, 5}, Case{8, 34, 1, 4}, Case{6, 24, 0, 4}, Case{6, 24, 1, 3},
                   Case{6, 24, 5, 4}, Case{6, 16, 0, 3}}) {
        SCOPED_TRACE(::testing::Message() << c.stepPeriod << "/" << c.riseLength << " from "
                                          << c.countBefore);
        LevelParams p = TestLevel_Mossbury::defaults();
        p.barStepPeriod = c.stepPeriod;
        p.barRiseLength = c.riseLength;
        rebuild(p);
        level->opening.clear();
        level->barOf(0).count = c.countBefore;

        level->updateScoreBar();
        EXPECT_EQ(level->gameScore, 100);
        auto [ticks, frames] = rise();
        EXPECT_EQ(ticks, c.riseLength);  // the bar moves on the first length - 1 of them
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(level->barOf(0).happy);
        tick(50);
        EXPECT_EQ(barFrame(), 1 + c.frames);  // nothing moves between rises
    }
}

TEST_F(FrameworkScore, ALevelOneRiseLeavesTheCounterForAShorterNextOne) {
    level->updateScoreBar();
    EXPECT_EQ(rise().second, 5);
    level->updateScoreBar();
    EXPECT_EQ(rise().second, 4);
    level->updateScoreBar();
    EXPECT_EQ(rise().second, 4);
}

TEST_F(FrameworkScore, ActsCloseTogetherDoNotStretchARise) {
    const int from = barFrame();
    level->updateScoreBar();
    tick(3);
    level->updateScoreBar();
    tick(2);
    level->updateScoreBar();
    const int ticks = rise().first;
    EXPECT_EQ(ticks + 5, 34);  // still one rise length after the first act
    EXPECT_EQ(barFrame() - from, 5);
    EXPECT_EQ(level->gameScore, 300);
}

TEST_F(FrameworkScore, ThreeChannelsMoveTheOneBarSideBySide) {
    LevelParams p = TestLevel_Mossbury::defaults();
    p.barChannels = 3;
    p.barStepPeriod = 6;
    p.barRiseLength = 24;
    rebuild(p);
    level->opening.clear();
    level->updateScoreBar();
    level->updateScoreBar2();
    tick(30);
    EXPECT_EQ(barFrame(), 1 + 4 + 4);
    EXPECT_EQ(level->gameScore, 200);
    EXPECT_FALSE(level->barOf(1).filling);  // the girl's channel never ran
}

TEST_F(FrameworkScore, BarStaysBetweenItsFirstAndLastFrame) {
    struct Case {
        int from;
        bool miss;  // a miss (2 frames down) or a rise
        int to;
    };
    for (Case c : {Case{2, true, 1}, Case{1, true, 1}, Case{5, true, 3}, Case{99, false, 100},
                   Case{100, false, 100}}) {
        SCOPED_TRACE(::testing::Message() << c.from << (c.miss ? " miss" : " rise"));
        rebuild();
        level->opening.clear();
        clip("gameBar").gotoAndStop(c.from);
        if (c.miss) {
            press("apple");
            pressAt(400, 460);
        } else {
            level->waiting() = true;
            level->updateScoreBar();
            tick(40);
        }
        EXPECT_EQ(barFrame(), c.to);
    }
}

TEST_F(FrameworkScore, TimeShowsAsTwoDigitMinutesAndSeconds) {
    EXPECT_EQ(textOf("timePanel.txtTime"), "02:00");  // the allowance, from the start
    struct Case {
        int seconds;
        const char* shown;
    };
    for (Case c : {Case{260, "04:20"}, Case{220, "03:40"}, Case{65, "01:05"}, Case{9, "00:09"},
                   Case{0, "00:00"}, Case{-4, "00:00"}}) {
        level->getGameTime(c.seconds);
        EXPECT_EQ(textOf("timePanel.txtTime"), c.shown) << c.seconds;
    }
}

TEST_F(FrameworkScore, RatingFollowsTheTimeLeft) {
    struct Case {
        int timeLeft, rating;
    };
    int total = 0;
    for (Case c : {Case{120, 1}, Case{31, 1}, Case{30, 2}, Case{16, 2}, Case{15, 3}, Case{1, 3}}) {
        level->levelTime = c.timeLeft;
        level->calculateStar();
        total += c.rating;
        EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), c.rating) << c.timeLeft;
        EXPECT_EQ(Mossbury::star, c.rating);
        EXPECT_EQ(Mossbury::starCount, total);
    }
}

}  // namespace
