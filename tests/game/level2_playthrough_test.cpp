// The whole class morning, played by the bot from the tutorial page to the level-up pop-up;
// then Next leads on to level 3's tutorial page.
#include "engine/art/art_library.h"
#include "engine/platform/random.h"
#include "tests/game/level2_fixture.h"

namespace {

// The parameter is the random seed, set before the level starts so the run's draws come from a
// chosen seed.
class Level2PlayThrough : public Level2Test, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Level2PlayThrough, ReachesThePopUpWithTheLevelFigures) {
    engine::seedRandom(GetParam());
    engine::setArtGapReporting(true);
    // The count is taken before the level starts, so gaps noted earlier in the same process do not
    // count against this run.
    const int gaps = engine::artGapCount();
    startLevel();
    std::vector<std::string> lessons;
    ASSERT_TRUE(playUntil([&] {
        auto* l = level();
        // Polled before the bot's steps, so a wish that stays up, or empties and returns
        // unchanged, is listed once: "wantBasket", empty, "wantBasket" gives one entry. The null
        // test comes first because level() is null while no level 2 is shown.
        if (l && !l->wishOf(Step2_Mossbury::kLesson).empty() && (lessons.empty() || lessons.back() != l->wishOf(Step2_Mossbury::kLesson)))
            lessons.push_back(l->wishOf(Step2_Mossbury::kLesson));
        // The pop-up's flag alone is not enough: the run ends only when its clip has reached
        // "middle", and the score texts are read after that.
        return l && l->levelPop && clip("levelUp").currentFrameLabel() == "middle";
    })) << "stuck at " << field("nextAction") << " / " << field("nextAction1") << " / "
        << field("nextAction2") << " / " << field("nextAction3") << ", talkCnt " << field("talkCnt");
    const std::vector<std::string> expected = {"wantBasket", "wantBasket1", "fr_apple", "fr_potato", "fr_mango",
                                               "fr_carrot", "wantPaper", "fr_poem", "fr_poem1"};
    EXPECT_EQ(lessons, expected);
    EXPECT_EQ(level()->talkCnt, 16);

    EXPECT_EQ(engine::artGapCount(), gaps) << "the level asked the art for something it lacks";
    EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "3200");
    EXPECT_EQ(textOf("levelUp.scoreBox.happyScore"), "2600");
    // The day's figure for this level is both shown scores together: 3200 + 2600 = 5800.
    EXPECT_EQ(Mossbury::totalScore2, 5800);
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);
    EXPECT_EQ(textOf("timePanel.txtTime"), "04:20");

    press("levelUp.scoreBox.btnNext");
    tick(5);
    EXPECT_EQ(root->shownScreen(), "tutorial");
    EXPECT_EQ(Mossbury::currentLevel, 3);
    EXPECT_EQ(Mossbury::soundController->currentMusicIndex, SC::MUSIC_INGAME3);
    EXPECT_TRUE(Mossbury::soundController->music(SC::MUSIC_INGAME3)->sounding());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level2PlayThrough, ::testing::Values(1, 2));

}  // namespace
