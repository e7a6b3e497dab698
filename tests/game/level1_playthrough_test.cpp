// The whole morning, played by the bot from the tutorial page to the level-up pop-up, for
// both breakfast orders; then Next leads on to level 2's tutorial page.
#include "engine/display/clip.h"
#include "engine/platform/random.h"
#include <cmath>
#include <random>

#include "engine/art/art_library.h"
#include "levels/level1/level1_scripts.h"
#include "tests/game/level1_fixture.h"

namespace {

struct Order {
    uint64_t seed;
    const char* firstFood;
};

class Level1PlayThrough : public Level1Test, public ::testing::WithParamInterface<Order> {};

// The seed's draw after the bib decides the order: these two seeds give both.
const Order kOrders[] = {{1, "wantApple"}, {2, "wantEgg"}};

TEST_P(Level1PlayThrough, ReachesThePopUpWithTheLevelFigures) {
    engine::seedRandom(GetParam().seed);
    engine::setArtGapReporting(true);
    const int gaps = engine::artGapCount();
    startLevel();
    std::vector<std::string> wishes;
    ASSERT_TRUE(playUntil([&] {
        auto* l = level();
        if (l && (wishes.empty() || wishes.back() != l->wishOf()) && !l->wishOf().empty())
            wishes.push_back(l->wishOf());
        return l && l->levelPop && clip("levelUp").currentFrameLabel() == "middle";
    })) << "stuck at wish " << (level() ? level()->wishOf() : "?");
    const std::vector<std::string> story = {
        "openDoor", "wantBath", "takeTillyOut", "removeTowel", "wantPowder", "moveHand",
        "wantDress", "wantSocks", "wantShoes", "wantCalender", "wantCar", "wantChair", "wantBip",
        "wantApple", "wantEgg", "openLid", "fillBottle", "closeLid", "giveMilk", "removeBip",
        "makeMeStand", "wantBag"};
    std::vector<std::string> expected = story;
    if (std::string(GetParam().firstFood) == "wantEgg") std::swap(expected[13], expected[14]);
    EXPECT_EQ(wishes, expected);

    EXPECT_EQ(engine::artGapCount(), gaps) << "the level asked the art for something it lacks";
    EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "2300");
    EXPECT_EQ(textOf("levelUp.scoreBox.happyScore"), "1200");
    EXPECT_EQ(Mossbury::totalScore1, 3500);
    EXPECT_EQ(clip("levelUp.scoreBox.mySmiley").currentFrame(), 1);

    press("levelUp.scoreBox.btnNext");
    tick(5);
    EXPECT_EQ(root->shownScreen(), "tutorial");
    EXPECT_EQ(Mossbury::currentLevel, 2);
    EXPECT_EQ(Mossbury::soundController->currentMusicIndex, SC::MUSIC_INGAME2);
    EXPECT_TRUE(Mossbury::soundController->music(SC::MUSIC_INGAME2)->sounding());
}

INSTANTIATE_TEST_SUITE_P(BothBreakfastOrders, Level1PlayThrough, ::testing::ValuesIn(kOrders));

}  // namespace

// The clips call back from frames the art must have: a renamed symbol or a shortened clip
// would leave the story waiting forever.
TEST(Level1Art, EveryClipScriptFindsItsSymbolAndFrame) {
    auto& art = engine::art();
    art.clear();
    ASSERT_NO_THROW(art.loadFolder(MOSSBURY_SOURCE_DIR "/art"));
    std::string errors;
    for (const auto& e : bindLevel1Scripts()) errors += e + "\n";
    EXPECT_EQ(errors, "");
}

// A toddler's hand on the screen between the careful player's moves: presses and moves
// anywhere (but the pause button) never lock the story, and the level still ends right.
class Level1Mayhem : public Level1Test, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Level1Mayhem, StrayPressesNeverLockTheStory) {
    engine::seedRandom(GetParam());
    std::mt19937 hand(static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<double> x(0, 800), y(0, 480);
    startLevel();
    // The careful player gets one move in three ticks; the stray hand one in two.
    for (int t = 0; t < 6000 && !level()->levelPop; ++t) {
        if (t % 2 == 0) {
            double px = x(hand), py = y(hand);
            bool nearPause = std::hypot(px - 764, py - 44) < 60;  // the pause screen would cover all
            if (!nearPause && t % 4 == 0) pressAt(px, py);
            else if (!nearPause) app.stage().pointerMove(px, py);
        }
        if (t % 3 == 0) level()->autoplayStep();
        tick();
    }
    ASSERT_TRUE(playUntil([&] { return level()->levelPop; })) << "stuck at wish " << level()->wishOf();
    EXPECT_EQ(textOf("levelUp.scoreBox.levelScore"), "2300");
    EXPECT_EQ(Mossbury::totalScore1, 3500);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level1Mayhem, ::testing::Values(1, 2, 3, 4, 5, 6));
