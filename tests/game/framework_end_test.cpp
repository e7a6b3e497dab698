// The end of a level: the level-up pop-up, its Next button, effects after the end, and the
// running clock's lose path. These run under the game root.
#include <cmath>
#include <random>

#include "levels/framework/LevelTiming.h"
#include "tests/game/framework_fixture.h"

namespace {

class FrameworkEnd : public FrameworkLevel {
protected:
    void SetUp() override { FrameworkLevel::SetUp(); }

    // Plays the level with its bot until the pop-up is up.
    void playToLevelUp() {
        for (int i = 0; i < 3000 && level->autoplayStep(); ++i) tick();
        ASSERT_TRUE(level->levelPop) << "stuck on " << level->wishOf();
    }
};

TEST_F(FrameworkEnd, PlayedThroughTheLevelUpShowsScoreBonusAndRatingAndNextLeadsOn) {
    struct Case {
        bool resultInRoot;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.resultInRoot);
        LevelParams p = TestLevel_Mossbury::defaults();
        p.resultInRoot = c.resultInRoot;
        if (level) rebuild(p);
        else build(p, true);

        playToLevelUp();
        EXPECT_TRUE(level->endGame);
        EXPECT_TRUE(Mossbury::isLevelUp);
        EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "300");
        EXPECT_EQ(textOf("levelUp.scoreBox.happyScore"), "1200");
        EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);
        EXPECT_EQ(Mossbury::totalScore1, 1500);
        EXPECT_EQ(Mossbury::levelScore1, c.resultInRoot ? 300 : 0);
        EXPECT_EQ(Mossbury::bonusScore1, c.resultInRoot ? 1200 : 0);
        EXPECT_EQ(level->bonusScore, c.resultInRoot ? 0 : 1200);
        EXPECT_EQ(Mossbury::star, 1);
        EXPECT_EQ(Mossbury::starCount, 1);

        // Next does nothing during the entrance...
        ASSERT_NE(clip("levelUp").currentFrameLabel(), "middle");
        const std::string screen = root->shownScreen();
        press("levelUp.scoreBox.btnNext");
        EXPECT_EQ(Mossbury::currentLevel, 1);
        EXPECT_EQ(root->shownScreen(), screen);

        // ...and leads on once the pop-up has come to rest, with no click.
        for (int i = 0; i < 40 && clip("levelUp").currentFrameLabel() != "middle"; ++i) tick();
        ASSERT_EQ(clip("levelUp").currentFrameLabel(), "middle");
        const int clicks = starts(SC::SOUND_CLICK);
        press("levelUp.scoreBox.btnNext");
        EXPECT_EQ(starts(SC::SOUND_CLICK), clicks);
        EXPECT_EQ(Mossbury::currentLevel, 2);
        EXPECT_EQ(root->shownScreen(), "tutorial");

        // The pop-up is still there while the next page comes in; pressing Next again
        // must not skip a level.
        tick(5);
        press("levelUp.scoreBox.btnNext");
        EXPECT_EQ(Mossbury::currentLevel, 2);
    }
}

TEST_F(FrameworkEnd, StrayPressesMovesAndPausesNeverLockTheLevel) {
    // A hand that presses and moves anywhere but on the pause button (its pause screen would
    // cover everything), and pauses that come and go as the app loses and regains focus;
    // the bot then plays on to the pop-up.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        if (level) rebuild();
        else build(TestLevel_Mossbury::defaults(), true);
        std::mt19937 hand(seed);
        std::uniform_real_distribution<double> x(0, 800), y(0, 480);
        std::uniform_int_distribution<int> what(0, 19);
        for (int t = 0; t < 1500 && !level->levelPop; ++t) {
            const int w = what(hand);
            const double px = x(hand), py = y(hand);
            const bool onPause = std::hypot(px - 752, py - 44) < 60;
            if (w < 6 && !onPause) pressAt(px, py);
            else if (w < 12) app.stage().pointerMove(px, py);
            else if (w == 12) Mossbury::Paused = true;
            else if (w == 13) Mossbury::Paused = false;
            if (t % 3 == 0) level->autoplayStep();
            tick();
        }
        Mossbury::Paused = false;
        playToLevelUp();
        EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "300");
    }
}

TEST_F(FrameworkEnd, EffectsAreSilentAfterTheEndWhileDirectStopsStillStop) {
    struct Case {
        const char* why;
        bool ended;
        int timeLeft;
    };
    for (Case c : {Case{"ended", true, 120}, Case{"out of time", false, 0}}) {
        SCOPED_TRACE(c.why);
        if (level) rebuild();
        else build(TestLevel_Mossbury::defaults(), true);
        level->playEffects("cry");
        ASSERT_TRUE(sounding(SC::SOUND_CRY));

        level->endGame = c.ended;
        level->levelTime = c.timeLeft;
        const int laughs = starts(SC::SOUND_LAUGH);
        level->playEffects("laugh");
        level->playEffects("stopCry");
        EXPECT_EQ(starts(SC::SOUND_LAUGH), laughs);
        EXPECT_TRUE(sounding(SC::SOUND_CRY));
        level->stopSound(SC::SOUND_CRY);
        EXPECT_FALSE(sounding(SC::SOUND_CRY));
        sounds->stopAllSoundEffects();
    }
}

TEST_F(FrameworkEnd, RunningClockCountsUnpausedSecondsAndEndsOnTheLoseScreen) {
    LevelTiming::timed = true;
    LevelParams p = TestLevel_Mossbury::defaults();
    p.levelTime = 3;
    build(p, true);
    level->updateScoreBar();
    EXPECT_EQ(textOf("timePanel.txtTime"), "00:03");

    tick(24);
    EXPECT_EQ(level->levelTime, 2);
    EXPECT_EQ(textOf("timePanel.txtTime"), "00:02");
    Mossbury::Paused = true;
    tick(100);
    EXPECT_EQ(level->levelTime, 2);
    Mossbury::Paused = false;
    tick(47);
    EXPECT_EQ(level->levelTime, 1);
    EXPECT_EQ(root->shownScreen(), "welcome");

    tick();
    EXPECT_EQ(level->levelTime, 0);
    EXPECT_EQ(root->shownScreen(), "lose");
    EXPECT_EQ(Mossbury::totalScore1, 100);  // the score, no bonus
    EXPECT_EQ(Mossbury::bonusScore1, 0);
    EXPECT_FALSE(Mossbury::isLevelUp);
}

TEST_F(FrameworkEnd, WithoutTheRunningClockTheAllowanceStandsAndCannotRunOut) {
    build(TestLevel_Mossbury::defaults(), true);
    tick(24 * 10);
    EXPECT_EQ(level->levelTime, 120);
    EXPECT_EQ(textOf("timePanel.txtTime"), "02:00");
}

}  // namespace
