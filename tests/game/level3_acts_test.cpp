// Level 3's rules that matter most to a child's hand: the plate stack and the fruit serve
// Wren's plate and Tilly's by the bubble that asks, and what is eaten is gone; the spoon
// turns the wish into jam and back; the towel wipes only while it is carried; mild mode
// while Wren shows the plate.
#include <cmath>

#include "engine/display/stage.h"
#include "tests/game/level3_fixture.h"

namespace {

const char* const kQuietWall = "@400,30";  // no prop, target or button there
constexpr int kTask = 1, kWish = 0;

struct WrongPlateCase {
    const char* name;
    const char* wish;
    int channel;
    const char* pile;
    const char* dbl;
    int dblFrame;       // what the pick gives
    const char* miss;   // the target of the other bubble's act
    int pileFrame;      // the pile after the snap-back: as before the pick
};

const WrongPlateCase kWrongPlate[] = {
    {"Wren's plate is not Tilly's", "fr_plate", kTask, "plate", "Dplate", 1, "baby.hit", 1},
    {"Tilly's plate does not go to Wren", "fr_plate", kWish, "plate", "Dplate", 2, "hitPlate", 2},
    {"the third plate does not go to Wren", "fr_plate1", kWish, "plate", "Dplate", 3, "hitPlate", 3},
    {"cake for Wren's plate is not eaten", "fr_cake", kTask, "cake", "Dcake", 1, "baby.hit", 1},
    {"cake to eat is not for Wren's plate", "fr_cake", kWish, "cake", "Dcake", 1, "plate1", 2},
    {"grapes to eat are not for Wren's plate", "fr_rasberry", kWish, "grapes", "Dgrapes", 1, "plate1", 2},
};

class Level3WrongPlate : public Level3Test, public ::testing::WithParamInterface<WrongPlateCase> {};
void PrintTo(const WrongPlateCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Level3WrongPlate, FliesBackToItsPileAndCosts) {
    const WrongPlateCase& c = GetParam();
    startLevel3();
    ASSERT_TRUE(playToReady(c.wish, c.channel)) << c.name;
    press(c.pile);
    ASSERT_TRUE(level3()->carrying(c.dbl));
    EXPECT_EQ(clip(c.dbl).currentFrame(), c.dblFrame);
    tick(30);  // any bar rise of the last act is over
    clip("gameBar").gotoAndStop(50);
    const int score = level3()->gameScore;
    press(c.miss);
    tick(12);
    EXPECT_FALSE(level3()->carryingAny());
    EXPECT_EQ(clip(c.pile).currentFrame(), c.pileFrame);
    EXPECT_EQ(clip("gameBar").currentFrame(), 48);
    EXPECT_EQ(level3()->gameScore, score);
    EXPECT_EQ(c.channel == kWish ? level3()->wishOf() : level3()->wishOf(1), c.wish);
}

INSTANTIATE_TEST_SUITE_P(Drops, Level3WrongPlate, ::testing::ValuesIn(kWrongPlate));

TEST_F(Level3Test, ThePlateStackIsDoneAfterItsThirdPlate) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_plate1", kWish));
    press("plate");
    ASSERT_EQ(clip("Dplate").currentFrame(), 3);
    press("baby.hit");
    EXPECT_EQ(level3()->gameScore, 1300);
    ASSERT_TRUE(play3Until([&] { return level3()->wishOf() == "fr_bread"; }, 400));
    press("plate");
    EXPECT_FALSE(level3()->carryingAny()) << "the empty stack gave a plate";
}

// The table shows what has been eaten: each fruit pile is bare after its two pieces (one
// for Wren's plate, one for Tilly's), the third plate comes without the first plate's salad,
// and the glass goes back drunk, not to be picked again.
TEST_F(Level3Test, WhatSheHasEatenAndDrunkIsGoneFromTheTable) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_bread", kWish));
    for (const char* pile : {"cake", "strawberry", "grapes", "banana"}) {
        engine::Clip& c = clip(pile);
        EXPECT_EQ(c.currentFrame(), c.totalFrames()) << pile;
        EXPECT_EQ(c.boundsIn(nullptr).w, 0) << pile << " still shows a piece";
    }
    EXPECT_EQ(clip("plate3").numChildren(), 1) << "the bare plate";

    ASSERT_TRUE(play3Until([&] { return label("baby") == "clap3"; }));
    engine::Clip& milk = clip("milk");
    EXPECT_TRUE(milk.visible);
    EXPECT_EQ(milk.currentFrame(), 2) << "the empty glass";
    press("milk");
    EXPECT_FALSE(level3()->carryingAny());
}

TEST_F(Level3Test, TheSpoonAsksForJamWhileCarriedAndComesBackFull) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_spoon", kWish));
    press("spoon");
    EXPECT_EQ(level3()->wishOf(), "fr_jam");
    EXPECT_EQ(label("bubble.hint"), "fr_jam");
    EXPECT_EQ(clip("hand1").currentFrame(), 4) << "the hand points at the jar";

    press(kQuietWall);  // a clean spoon flies back, and the wish with it
    tick(12);
    EXPECT_FALSE(level3()->carryingAny());
    EXPECT_EQ(level3()->wishOf(), "fr_spoon");
    EXPECT_EQ(label("bubble.hint"), "fr_spoon");
    EXPECT_EQ(clip("hand1").currentFrame(), 1);

    press("spoon");
    press("jam");
    EXPECT_EQ(clip("jam").currentFrame(), 2);
    ASSERT_TRUE(play3Until([&] { return level3()->carrying("Dspoon"); }, 200));
    // Full of jam it is in the hand at once, and her bubble asks for it without a pop-in.
    EXPECT_EQ(clip("Dspoon").currentFrame(), 2);
    EXPECT_EQ(level3()->wishOf(), "fr_spoon1");
    EXPECT_EQ(label("bubble"), "canAct");
    EXPECT_EQ(label("bubble.hint"), "fr_spoon1");
    EXPECT_EQ(clip("hand1").currentFrame(), 8);
    press(kQuietWall);
    tick(12);
    EXPECT_TRUE(level3()->carrying("Dspoon")) << "the jam spoon stays in the hand";
    press("baby.hit");
    EXPECT_EQ(label("baby"), "jamAnim");
}

TEST_F(Level3Test, TheTowelWipesOnlyWhileCarried) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_clean", kWish));
    engine::Rect m = level3()->obj("hitMess").boundsIn(nullptr);
    auto rub = [&](int moves) {
        for (int i = 0; i < moves; ++i) {
            app.stage().pointerMove(m.x + m.w * (i % 2 ? 0.3 : 0.7), m.y + m.h / 2);
            tick();
        }
    };
    rub(6);
    EXPECT_DOUBLE_EQ(level3()->obj("baby.mess").alpha, 1.0) << "the bare hand wiped";
    press("towel");
    ASSERT_TRUE(level3()->carrying("Dtowel"));
    EXPECT_EQ(label("bubble.hint"), "fr_clean1");
    press(kQuietWall);
    tick(12);
    ASSERT_TRUE(level3()->carrying("Dtowel")) << "the towel stays in the hand while she waits";
    rub(3);
    EXPECT_NEAR(level3()->obj("baby.mess").alpha, 0.4, 1e-9);
    EXPECT_EQ(level3()->wishOf(), "fr_clean");
    rub(1);
    EXPECT_EQ(level3()->wishOf(), "fr_milk");
    EXPECT_FALSE(level3()->carryingAny());
    EXPECT_TRUE(level3()->obj("towel").visible);
}

// While Wren shows her the plate Tilly only glances about; a miss still makes her sob at once.
TEST_F(Level3Test, InMildModeSheOnlyGlancesButAMissMakesHerSob) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_cake", kTask));
    ASSERT_TRUE(level3()->flag);
    std::vector<std::string> seen;
    for (int i = 0; i < 250; ++i) {
        tick();
        if (seen.empty() || seen.back() != label("baby")) seen.push_back(label("baby"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"normal", "watch", "normal", "watch", "normal"}));
    press("cake");
    press(kQuietWall);
    EXPECT_EQ(label("baby"), "sobbing");
    EXPECT_TRUE(sounding(SC::SOUND_SOB));

    // Out of mild mode, an idle Tilly grows restless all the way.
    ASSERT_TRUE(playToReady("fr_cake", kWish));
    ASSERT_FALSE(level3()->flag);
    tick(250);
    EXPECT_TRUE(label("baby") == "sobbing" || label("baby") == "tense") << label("baby");
}

}  // namespace

// A stray hand takes a strawberry while Wren wants the picture hung: the bot sends it back
// with a miss and plays on (it used to wait for ever with the berry on the pointer).
TEST_F(Level3Test, TheBotSendsBackADoubleNoWishWants) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_frame", kTask));
    press("strawberry");
    ASSERT_EQ(level3()->dragObject ? level3()->dragObject->name : "", "Dstrawberry");
    EXPECT_TRUE(play3Until([&] { return level3()->levelPop; }));
}
