// Level 1's rules that matter most to a child's hand: what stays on the pointer after a
// miss, the bottle that is picked up or opened, the wardrobe, and the steps shown by the
// hint hand alone.
#include "engine/platform/random.h"
#include "levels/framework/LevelTiming.h"
#include "tests/game/level1_fixture.h"

namespace {

const char* const kQuietWall = "@640,60";  // no prop, target or button there

bool wishAtCanAct(Level1Test& t, const std::string& wish) {
    auto* l = t.level();
    return l && l->wishOf() == wish && t.label("bubble") == "canAct" && !l->carryingAny();
}

struct HeldCase {
    const char* name;
    const char* wish;   // played to this wish at "canAct"
    const char* first;  // then this is pressed: the double comes onto the pointer
    const char* dbl;
    const char* miss;   // then this press misses
    bool held;
};

const HeldCase kHeld[] = {
    {"the baby lifted for her bath", "wantBath", "baby", "Dbaby", kQuietWall, true},
    {"the towel taken off", "removeTowel", "baby1", "Ddress1", kQuietWall, true},
    {"the plain slice, even on her", "wantApple", "apple", "Dapple", "baby2.hit", true},
    {"the bib taken off", "removeBip", "baby2.hit", "Dbib", kQuietWall, true},
    {"the powder", "wantPowder", "powder", "Dpowder", kQuietWall, false},
    {"the hung towel picked again", "wantPowder", "dress1", "Ddress1", kQuietWall, false},
    {"the bib from its hook", "wantBip", "bib", "Dbib", kQuietWall, false},
};

class Level1Held : public Level1Test, public ::testing::WithParamInterface<HeldCase> {};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Level1Held, AMissKeepsOnlyHeldObjectsOnThePointer) {
    const HeldCase& c = GetParam();
    engine::seedRandom(1);  // the apple first
    startLevel();
    ASSERT_TRUE(playUntil([&] { return wishAtCanAct(*this, c.wish); })) << c.wish;
    press(c.first);
    ASSERT_TRUE(level()->carrying(c.dbl));
    tick(40);  // any bar rise of the last act is over
    clip("gameBar").gotoAndStop(50);
    press(c.miss);
    tick(12);
    EXPECT_EQ(level()->carrying(c.dbl), c.held);
    EXPECT_EQ(clip("gameBar").currentFrame(), c.held ? 50 : 48);
    EXPECT_EQ(level()->wishOf(), c.wish) << "a miss never completes the act";
}

INSTANTIATE_TEST_SUITE_P(Doubles, Level1Held, ::testing::ValuesIn(kHeld));

struct BottleCase {
    const char* name;
    std::function<bool(Level1Test&)> moment;
    const char* carried;  // "" nothing comes onto the pointer
    int dblFrame;
    int bottleFrame;      // after the press
};

const BottleCase kBottle[] = {
    {"before breakfast it is picked up", [](Level1Test& t) { return wishAtCanAct(t, "wantBip"); }, "Dbottle",
     1, 1},
    {"after the first food it ignores presses",
     [](Level1Test& t) { return t.level()->actArr.empty() && wishAtCanAct(t, "wantEgg"); }, "", 0, 1},
    {"while she claps it still ignores presses",
     [](Level1Test& t) { return t.level()->wishOf() == "openLid" && t.level()->celebration().on; }, "", 0, 1},
    {"the wished-open lid opens with a tap", [](Level1Test& t) { return wishAtCanAct(t, "openLid"); }, "", 0,
     2},
    {"ready, it is picked up full", [](Level1Test& t) { return wishAtCanAct(t, "giveMilk"); }, "Dbottle", 2,
     4},
};

class Level1Bottle : public Level1Test, public ::testing::WithParamInterface<BottleCase> {};
void PrintTo(const BottleCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Level1Bottle, IsPickedOrTappedByItsFrameAndTheWish) {
    const BottleCase& c = GetParam();
    engine::seedRandom(1);  // the apple first, the egg second
    startLevel();
    ASSERT_TRUE(playUntil([&] { return c.moment(*this); })) << c.name;
    engine::Rect b = clip("bottle").boundsIn(nullptr);
    pressAt(b.x + b.w / 2, b.y + b.h * 0.7);  // on its body, away from the lid
    if (*c.carried) {
        ASSERT_TRUE(level()->carrying(c.carried));
        EXPECT_EQ(clip(c.carried).currentFrame(), c.dblFrame);
    } else {
        EXPECT_FALSE(level()->carryingAny());
    }
    EXPECT_EQ(clip("bottle").currentFrame(), c.bottleFrame);
}

INSTANTIATE_TEST_SUITE_P(Moments, Level1Bottle, ::testing::ValuesIn(kBottle));

TEST_F(Level1Test, TheWardrobeKeepsItsClothesShutAndLocksAtTheEnd) {
    startLevel();
    ASSERT_TRUE(untilCanAct());
    engine::Rect b = clip("dress").boundsIn(nullptr);
    const double x = b.x + b.w / 2, y = b.y + b.h / 2;
    pressAt(x, y);  // the closed door takes it (and opens)
    EXPECT_FALSE(level()->carryingAny()) << "the dress is behind the closed door";
    EXPECT_EQ(clip("door").currentFrame(), 2);
    tick();
    pressAt(x, y);
    EXPECT_TRUE(level()->carrying("Ddress"));

    ASSERT_TRUE(playUntil([&] { return label("baby1") == "endLaugh"; }));
    EXPECT_EQ(clip("door").currentFrame(), 1);
    press("door");
    tick();
    EXPECT_EQ(clip("door").currentFrame(), 1) << "the last act locks the wardrobe";
    pressAt(x, y);
    EXPECT_FALSE(level()->carryingAny());
}

TEST_F(Level1Test, TheBathAndTheLidAreShownByTheHintHandAlone) {
    struct Step {
        const char* wish;
        int hand;
        const char* tap;
        const char* next;
    };
    const Step steps[] = {{"takeTillyOut", 10, "door1", "removeTowel"},
                          {"closeLid", 13, "hitLid", "giveMilk"}};
    startLevel();
    for (const Step& s : steps) {
        ASSERT_TRUE(playToWish(s.wish)) << s.wish;
        tick(30);  // far past the bubble delay and its pop-in
        EXPECT_EQ(clip("bubble").currentFrame(), 1) << s.wish << ": no bubble";
        EXPECT_EQ(clip("hand1").currentFrame(), s.hand) << s.wish;
        press(s.tap);
        EXPECT_TRUE(playToWish(s.next, 400)) << s.wish << " then " << s.next;
    }
}

TEST_F(Level1Test, WishPicturesReadTheRightWayRoundInTheMirroredBubble) {
    startLevel();
    // Before the chair the bubble is upright; at the chair it is mirrored towards Tilly.
    for (const char* wish : {"wantPowder", "wantBip", "wantEgg"}) {
        ASSERT_TRUE(playToWish(wish)) << wish;
        ASSERT_TRUE(untilCanAct()) << wish;
        engine::Matrix m = clip("bubble.hint").worldMatrix();
        EXPECT_GT(m.a, 0) << wish << ": the picture is drawn mirrored";
    }
    EXPECT_LT(clip("bubble").scaleX, 0) << "the breakfast bubble is the mirrored one";
}

TEST_F(Level1Test, LosingByTheClockAsksTheArtForNothingMissing) {
    // Nobody plays: the running clock (a QA switch) ends the level, and the lose screen takes
    // the morning's scene away while the level still ticks.
    LevelTiming::timed = true;
    LevelTiming::clock = 2;
    startLevel();
    const int gaps = engine::artGapCount();
    for (int i = 0; i < 24 * 10 && root->shownScreen() != "lose"; ++i) tick();
    tick(48);
    LevelTiming::timed = false;
    LevelTiming::clock = 0;
    ASSERT_EQ(root->shownScreen(), "lose");
    EXPECT_EQ(engine::artGapCount(), gaps) << "the level looked for art the lose screen took away";
}

}  // namespace
