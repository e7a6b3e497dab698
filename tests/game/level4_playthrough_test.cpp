// The whole play room, played by the bot from the tutorial page to the level-up pop-up, for
// both ride orders; Next then leads to the win screen. On the way, never two play things
// sound at once.
#include <vector>

#include "engine/art/art_library.h"
#include "engine/platform/random.h"
#include "levels/framework/LevelTiming.h"
#include "levels/level4/level4_scripts.h"
#include "tests/game/level4_fixture.h"

namespace {

struct Order {
    uint64_t seed;
    const char* firstRide;
};

class Level4PlayThrough : public Level4Test, public ::testing::WithParamInterface<Order> {};

// The draw after the welcome decides the order: these two seeds give both.
const Order kOrders[] = {{1, "fr_horse"}, {2, "fr_cycle"}};

using SC = SoundController_Mossbury;
const int kActivitySounds[] = {SC::SOUND_HORSE, SC::SOUND_CYCLE, SC::SOUND_SWING,
                               SC::SOUND_DOLL,  SC::SOUND_CAR,   SC::SOUND_DRUM};

TEST_P(Level4PlayThrough, ReachesThePopUpWithTheLevelFigures) {
    engine::seedRandom(GetParam().seed);
    engine::setArtGapReporting(true);
    const int gaps = engine::artGapCount();
    startLevel4();
    std::vector<std::string> tillysWishes;
    int mostActivitySounds = 0;
    ASSERT_TRUE(play4Until([&] {
        auto* l = level4();
        if (!l) return false;
        const std::string& w = l->tillyWish();
        if (!w.empty() && (tillysWishes.empty() || tillysWishes.back() != w)) tillysWishes.push_back(w);
        int playing = 0;
        for (int s : kActivitySounds) playing += sounding(s);
        mostActivitySounds = std::max(mostActivitySounds, playing);
        return l->levelPop && clip("levelUp").currentFrameLabel() == "middle";
    })) << "stuck at wishes " << level4()->tillyWish() << " / " << level4()->girlWish() << " / "
        << level4()->boyWish();

    std::vector<std::string> expected = {"fr_horse", "fr_cycle", "fr_toy", "fr_baloon", "fr_toy1",
                                         "fr_car", "fr_cycle", "fr_slide", "pickMe", "moveHand",
                                         "fr_jump", "fr_freinds", "fr_music"};
    if (std::string(GetParam().firstRide) == "fr_cycle") std::swap(expected[0], expected[1]);
    EXPECT_EQ(tillysWishes, expected);
    EXPECT_LE(mostActivitySounds, 1) << "two play things sounded at once";

    EXPECT_EQ(engine::artGapCount(), gaps) << "the level asked the art for something it lacks";
    EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "2200");
    EXPECT_EQ(textOf("levelUp.scoreBox.happyScore"), "2200");
    EXPECT_EQ(Mossbury::levelScore4, 2200);
    EXPECT_EQ(Mossbury::bonusScore4, 2200);
    EXPECT_EQ(Mossbury::totalScore4, 4400);
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);
    EXPECT_FALSE(sounding(SC::SOUND_DJ)) << "the music plays on over the pop-up";

    press("levelUp.scoreBox.btnNext");
    tick(5);
    EXPECT_EQ(root->shownScreen(), "win");
    EXPECT_EQ(Mossbury::currentLevel, 1) << "the win screen starts the next day at level 1";
}

INSTANTIATE_TEST_SUITE_P(BothRideOrders, Level4PlayThrough, ::testing::ValuesIn(kOrders));

}  // namespace

// With the running clock, the play room left idle half-way is lost when its time runs out:
// the lose screen shows the day's totals so far, the play room's without a bonus.
TEST_F(Level4Test, LostHalfWayShowsTheTotalsSoFar) {
    engine::seedRandom(1);
    playDayToLevel4();
    LevelTiming::timed = true;
    ASSERT_TRUE(play4Until([&] { return level4()->chapter == 3; }));
    const int score = level4()->gameScore;
    for (int i = 0; i < 240 * 24 && root->shownScreen() != "lose"; ++i) tick();
    ASSERT_EQ(root->shownScreen(), "lose");
    EXPECT_EQ(Mossbury::totalScore4, score) << "a lost level has no bonus";
    EXPECT_GT(Mossbury::totalScore1, 0) << "the morning was played";
    const double sum = Mossbury::totalScore1 + Mossbury::totalScore2 + Mossbury::totalScore3 + Mossbury::totalScore4;
    EXPECT_EQ(textOf("finalScore"), std::to_string(int(sum)));
}

// The whole day by the bot: the menu, each level's page, four levels and their pop-ups, the
// win screen with the day's total and the happiest rating; Play again starts a new day.
TEST_F(Level4Test, TheWholeDayEndsOnTheWinScreen) {
    engine::seedRandom(1);
    playDayToLevel4();
    ASSERT_TRUE(play4Until([&] { return level4()->levelPop && clip("levelUp").currentFrameLabel() == "middle"; }));
    press("levelUp.scoreBox.btnNext");
    for (int i = 0; i < 200 && root->shownScreen() != "win"; ++i) tick();
    ASSERT_EQ(root->shownScreen(), "win");
    EXPECT_EQ(textOf("finalScore"), "18100");
    EXPECT_EQ(clip("mySmiley").currentFrame(), 1);
    tick(30);
    press("BtnPlayAgain");
    for (int i = 0; i < 200 && root->shownScreen() != "welcome"; ++i) tick();
    ASSERT_EQ(root->shownScreen(), "welcome");
    const double totals = Mossbury::totalScore1 + Mossbury::totalScore2 + Mossbury::totalScore3 + Mossbury::totalScore4;
    EXPECT_EQ(totals, 0) << "a new day starts from nothing";
    EXPECT_EQ(Mossbury::starCount, 0);
    EXPECT_EQ(Mossbury::currentLevel, 1);
}

// The clips call back from frames the art must have: a renamed symbol or a shortened clip
// would leave the story waiting forever.
TEST(Level4Art, EveryClipScriptFindsItsSymbolAndFrame) {
    auto& art = engine::art();
    art.clear();
    ASSERT_NO_THROW(art.loadFolder(MOSSBURY_SOURCE_DIR "/art"));
    std::string errors;
    for (const auto& e : bindLevel4Scripts()) errors += e + "\n";
    EXPECT_EQ(errors, "");
}
