// The whole meal, played by the bot from the tutorial page to the level-up pop-up; then Next
// leads on to level 4's tutorial page.
#include <map>
#include <set>

#include "engine/art/art_library.h"
#include "engine/platform/random.h"
#include "levels/level3/level3_scripts.h"
#include "tests/game/level3_fixture.h"

namespace {

class Level3PlayThrough : public Level3Test, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Level3PlayThrough, ReachesThePopUpWithTheLevelFigures) {
    engine::seedRandom(GetParam());
    engine::setArtGapReporting(true);
    const int gaps = engine::artGapCount();
    startLevel3();
    // Wren's tasks ("w:") and Tilly's wishes ("t:") in the order they were asked.
    std::vector<std::string> asked;
    std::string task, wish;
    ASSERT_TRUE(play3Until([&] {
        auto* l = level3();
        if (l && l->wishOf(1) != task && !(task = l->wishOf(1)).empty()) asked.push_back("w:" + task);
        if (l && l->wishOf() != wish && !(wish = l->wishOf()).empty()) asked.push_back("t:" + wish);
        return l && l->levelPop && clip("levelUp").currentFrameLabel() == "middle";
    })) << "stuck at " << (asked.empty() ? "?" : asked.back());
    const std::vector<std::string> story = {
        "t:fr_sauce",      "w:fr_frame",    "w:fr_plate",   "w:fr_cake",       "w:fr_strawberry",
        "w:fr_rasberry",   "w:fr_banana",   "t:fr_plate",   "t:fr_cake",       "t:fr_strawberry",
        "t:fr_rasberry",   "t:fr_banana",   "t:fr_plate1",  "t:fr_bread",      "t:fr_cutter",
        "t:fr_spoon",      "t:fr_jam",      "t:fr_spoon1",  "t:fr_bread1",     "t:fr_sauce1",
        "t:fr_bread2",     "t:fr_clean",    "t:fr_milk"};
    EXPECT_EQ(asked, story);
    EXPECT_EQ(level3()->talkCnt, 11);
    EXPECT_EQ(level3()->talkCnt1, 6);
    EXPECT_EQ(level3()->thinkCnt, 2);

    EXPECT_EQ(engine::artGapCount(), gaps) << "the level asked the art for something it lacks";
    EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "2200");
    EXPECT_EQ(textOf("levelUp.scoreBox.happyScore"), "2200");
    EXPECT_EQ(Mossbury::totalScore3, 4400);
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);
    EXPECT_EQ(clip("boy").currentFrame(), 3) << "the classmates laugh along";
    EXPECT_EQ(clip("girl").currentFrame(), 2);

    press("levelUp.scoreBox.btnNext");
    tick(5);
    EXPECT_EQ(root->shownScreen(), "tutorial");
    EXPECT_EQ(Mossbury::currentLevel, 4);
    EXPECT_EQ(Mossbury::soundController->currentMusicIndex, SC::MUSIC_INGAME4);
    EXPECT_TRUE(Mossbury::soundController->music(SC::MUSIC_INGAME4)->sounding());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level3PlayThrough, ::testing::Values(1, 2));

// Tilly answers "ok" and "yes" aloud and says her other lines in her bubble only; Wren calls
// out one line and types none of them aloud.
TEST_F(Level3Test, LinesSoundOnlyWhereTheyAreAnswersOrACallOut) {
    startLevel3();
    std::map<std::string, std::set<std::string>> heard;  // line -> sounds that began on it
    const std::pair<int, const char*> watched[] = {
        {SC::SOUND_OK, "ok"}, {SC::SOUND_YES, "yes"}, {SC::SOUND_SHOUT, "shout"}, {SC::SOUND_TYPE, "type"}};
    std::map<int, bool> was;
    ASSERT_TRUE(play3Until([&] {
        std::string line = clip("bubble3").currentFrame() > 1 ? label("bubble3.hint")
                           : clip("bubble2").currentFrame() > 1 ? label("bubble2.hint") : "";
        for (auto [sound, name] : watched) {
            bool now = sounding(sound);
            if (now && !was[sound]) heard[line].insert(name);
            was[sound] = now;
        }
        return level3()->levelPop;
    }));
    const std::map<std::string, std::set<std::string>> expected = {
        {"d3", {"ok"}}, {"d4", {"yes"}}, {"d5", {"yes"}}, {"fr_wellDone", {"shout"}}};
    EXPECT_EQ(heard, expected);
}

}  // namespace

// The clips call back from frames the art must have: a renamed symbol or a shortened clip
// would leave the story waiting forever.
TEST(Level3Art, EveryClipScriptFindsItsSymbolAndFrame) {
    auto& art = engine::art();
    art.clear();
    ASSERT_NO_THROW(art.loadFolder(MOSSBURY_SOURCE_DIR "/art"));
    std::string errors;
    for (const auto& e : bindLevel3Scripts()) errors += e + "\n";
    EXPECT_EQ(errors, "");
}
