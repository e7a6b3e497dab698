// Level 2's acts at the edges: drops at the wrong moment or on the wrong child, the children
// that can be lifted only where they stand (and the props kept off the girl by her horse),
// the boy beside Tilly lifted only while the hand points at him, the quarrel's second
// green and the balloon Tilly keeps, the pause in the bell sequence, and the poem that ends picking.
#include <cmath>

#include "tests/game/level2_fixture.h"

namespace {

// A prop dropped where or when its act does not take it flies back: to its pile's place
// for the frame it left, and the wish stays.
struct WrongDrop {
    const char* name;
    std::function<bool(Level2Test&)> moment;
    const char* prop;
    const char* target;
    double x, y;  // where the double lands (scene coordinates); 0: the prop's own place
};

class Level2WrongDrop : public Level2Test, public ::testing::WithParamInterface<WrongDrop> {};

const WrongDrop kWrongDrops[] = {
    {"juice on the girl", [](Level2Test& t) { return t.wishShown(0, "wantJuice"); }, "juice", "girl1.hit1", 0, 0},
    {"juice on the boy", [](Level2Test& t) { return t.wishShown(0, "wantJuice"); }, "juice", "boy1.hit2", 0, 0},
    {"brown before its bubble rests",
     [](Level2Test& t) { return t.field("nextAction") == "wantBrown" && t.clip("bubble").currentFrame() == 2; },
     "brown", "baby1.hit", 254, 359},
    {"a basket beside its place", [](Level2Test& t) { return t.wishShown(3, "wantBasket"); }, "basket", "baby1.hit", 0, 0},
    {"the apple before the lesson bubble rests",
     [](Level2Test& t) { return t.field("nextAction3") == "fr_apple" && t.clip("bubble3").currentFrame() == 2; },
     "fruits", "baby1.hit", 375, 432},
};

void PrintTo(const WrongDrop& c, std::ostream* os) { *os << c.name; }

TEST_P(Level2WrongDrop, FliesBackAndTheWishStays) {
    const WrongDrop& c = GetParam();
    startLevel();
    ASSERT_TRUE(playUntil([&] { return c.moment(*this); }));
    engine::Clip& prop = clip(c.prop);
    const int frameBefore = prop.currentFrame();
    const std::string wishes = field("nextAction") + field("nextAction1") + field("nextAction2") + field("nextAction3");
    const int score = level()->gameScore;
    press(c.prop);
    const std::string dbl = std::string("D") + c.prop;
    ASSERT_TRUE(level()->carrying(dbl)) << "the pick was refused";
    press(c.target);
    engine::DisplayObject& d = *level()->find(dbl);
    double lastX = d.x, lastY = d.y;
    for (int i = 0; i < 30 && level()->t1->running(); ++i) {
        lastX = d.x, lastY = d.y;
        tick();
    }
    if (c.x) {
        EXPECT_NEAR(lastX, c.x, 12);
        EXPECT_NEAR(lastY, c.y, 12);
    }
    tick(2);
    EXPECT_FALSE(level()->carryingAny());
    EXPECT_TRUE(prop.visible);
    EXPECT_EQ(prop.currentFrame(), frameBefore);
    EXPECT_EQ(field("nextAction") + field("nextAction1") + field("nextAction2") + field("nextAction3"), wishes);
    EXPECT_EQ(level()->gameScore, score);
    EXPECT_NEAR(d.x, -300, 1) << "parked again after its flight";
}

INSTANTIATE_TEST_SUITE_P(Moments, Level2WrongDrop, ::testing::ValuesIn(kWrongDrops));

// Tilly walking in cannot be lifted yet: she would arrive at the door in the player's hands.
// Lifted the moment she stands there, before her bubble has popped up, she is not asked for
// her teddy once she has it.
TEST_F(Level2Test, AChildIsLiftedOnlyOnceSheStandsAtTheDoor) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return label("baby") == "appear"; }, 200));
    press("baby");
    EXPECT_FALSE(level()->carryingAny());
    ASSERT_TRUE(playUntil([&] { return level()->hPos1; }, 200));
    press("baby");
    EXPECT_TRUE(level()->carrying("Dbaby"));
    EXPECT_FALSE(level()->hPos1);
    press("teddy");
    ASSERT_TRUE(level()->hPos2);
    tick(20);
    EXPECT_EQ(clip("bubble").currentFrame(), 1);
}

// The girl waiting by her horse to be lifted: a press anywhere on her reaches her, never a
// prop lying over her (it would be picked and fly back as a miss).
TEST_F(Level2Test, NoPropLiesOverTheGirlByHerHorse) {
    startLevel();
    ASSERT_TRUE(playToWish(1, "wannaSit"));
    ASSERT_EQ(label("horse"), "normal");
    engine::Clip& horse = clip("horse");
    const engine::Rect b = horse.boundsIn(nullptr);
    int onHer = 0;
    for (double x = b.x; x <= b.x + b.w; x += 2)
        for (double y = b.y; y <= b.y + b.h; y += 2) {
            if (!horse.hitTestPoint(x, y, true)) continue;
            ++onHer;
            engine::DisplayObject* taker = app.stage().pick(x, y);
            for (const char* prop : {"juice", "doll", "box", "basket", "fruits", "paper", "color", "baloon"})
                ASSERT_FALSE(taker && taker->name == prop) << prop << " takes the press at " << x << "," << y;
        }
    EXPECT_GT(onHer, 100);
}

// The boy beside Tilly, holding her green up, is lifted back only while the hand points at
// him; a hand moved elsewhere by another hint holds the tap back until it is his again.
TEST_F(Level2Test, TheBoyBesideTillyIsLiftedOnlyWhileTheHandPointsAtHim) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return field("nextAction2") == "pickMe"; }));
    engine::Clip& hand = clip("hand1");
    ASSERT_EQ(hand.currentFrame(), 7);
    hand.gotoAndStop(1);
    press("hitFreind");
    EXPECT_FALSE(level()->carryingAny());
    EXPECT_EQ(label("baby1"), "boyPick");
    hand.gotoAndStop(7);
    press("hitFreind");
    ASSERT_TRUE(level()->carrying("Dboy"));
    EXPECT_EQ(clip("Dboy").currentFrame(), 2) << "he is carried with the green";
    EXPECT_EQ(hand.currentFrame(), 4) << "the hand points at his seat";
}

// While Wren asks about the yellow, no other colour can be taken out of the box: only the
// wished one takes presses, and it is in Tilly's hand.
TEST_F(Level2Test, NoColourCanBeTakenWhileWrenAsks) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return level()->animToPlay == "yellowAnim" && clip("bubble4").currentFrame() > 1; }));
    for (const char* colour : {"brown", "green", "black"}) {
        press(colour);
        EXPECT_FALSE(level()->carryingAny()) << colour;
    }
}

// After the balloon her second wish for the green is Wren's cue to ask the boy nicely:
// no second round of tears.
TEST_F(Level2Test, TheSecondGreenWishBringsWrensLineNotTears) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return level()->baloonFlag; }));
    ASSERT_TRUE(playToWish(0, "wantGreen", 200));
    EXPECT_NE(label("baby1"), "lookBoy");
    EXPECT_EQ(clip("bubble4.hint").currentFrameLabel(), "fr_manner");
    EXPECT_FALSE(sounding(SC::SOUND_CRY));
}

// The balloon she was given stays by her once her own clip has moved on to other faces.
TEST_F(Level2Test, TillyKeepsHerBalloon) {
    startLevel();
    engine::DisplayObject* balloon = level()->find("tillyBalloon");
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->visible);
    ASSERT_TRUE(playUntil([&] { return label("baby1") == "baloonAnim"; }));
    EXPECT_FALSE(balloon->visible) << "not twice while she takes it";
    ASSERT_TRUE(playToWish(0, "wantBlack"));
    EXPECT_TRUE(balloon->visible);
}

TEST_F(Level2Test, APauseInTheBellSequenceHoldsItsCount) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return level()->can3 && level()->loopCnt == 80; }));
    press("btnPause");
    ASSERT_TRUE(Mossbury::Paused);
    tick(60);
    EXPECT_EQ(level()->loopCnt, 80);
    EXPECT_EQ(clip("bell").currentFrame(), 2);
}

TEST_F(Level2Test, OnceThePoemPlaysNothingMoreCanBePicked) {
    startLevel();
    ASSERT_TRUE(playToWish(3, "fr_poem1"));
    for (const char* prop : {"juice", "basket", "fruits", "baloon"}) {
        press(prop);
        EXPECT_FALSE(level()->carryingAny()) << prop;
    }
}

}  // namespace
