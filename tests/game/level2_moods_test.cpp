// The children's moods: the idle clocks at the door, Tilly's mild mode at the table, the
// misses and who they upset, the boy's blank paper, and the sounds of a lifted child.
#include <set>

#include "tests/game/level2_fixture.h"

namespace {

// Left alone at the door, Tilly swings between tense and sobbing; the count starts on the
// tick her bubble pops up.
TEST_F(Level2Test, AnIdleTillyAtTheDoorGrowsRestlessEverySeventyTicks) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return clip("bubble").currentFrame() == 2; }, 400));
    struct Step {
        int tick;  // counted from the pop-up tick, that tick being the first
        const char* label;
    };
    const Step steps[] = {{70, "normal"}, {71, "watch"}, {140, "watch"}, {141, "tense"},
                          {211, "sobbing"}, {281, "tense"}, {351, "sobbing"}};
    int at = 1;
    for (const Step& s : steps) {
        tick(s.tick - at);
        at = s.tick;
        EXPECT_EQ(label("baby"), s.label) << "tick " << at;
    }
    EXPECT_TRUE(sounding(SC::SOUND_SOB));
}

TEST_F(Level2Test, TheGirlLeftWaitingForHerHorseEndsSobbing) {
    startLevel();
    ASSERT_TRUE(playToWish(1, "wantHorse"));
    tick(3 * 80 + 2);
    EXPECT_EQ(label("girl"), "sobbing");
    EXPECT_TRUE(sounding(SC::SOUND_SOB1));
    tick(4 * 80);
    EXPECT_EQ(label("girl"), "sobbing");
}

// Given his paper, the boy waits for his colours holding it blank: his moods go the whole
// way on the blank board, with their sounds; the drawn board comes only once he has drawn.
TEST_F(Level2Test, TheBoyWaitingForHisColoursFretsOverABlankPaper) {
    startLevel();
    ASSERT_TRUE(playToWish(2, "wantColor"));
    EXPECT_EQ(label("boy1"), "normalPaper");
    std::set<std::string> seen;
    bool tenseHeard = false;
    for (int i = 0; i < 3 * 70 + 2; ++i) {
        tick();
        seen.insert(label("boy1"));
        tenseHeard = tenseHeard || (label("boy1") == "tensePaper" && sounding(SC::SOUND_TENSED2));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"normalPaper", "watchPaper", "tensePaper", "sobbingPaper"}));
    EXPECT_TRUE(tenseHeard);
    EXPECT_TRUE(sounding(SC::SOUND_SOB2));
}

TEST_F(Level2Test, OnALessonTaskTillyOnlyGlancesUp) {
    startLevel();
    ASSERT_TRUE(playToWish(3, "fr_apple"));
    ASSERT_TRUE(level()->flag);
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        tick();
        seen.insert(label("baby1"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"normal", "watch"}));
}

// A miss upsets the children who are not busy, and costs two bar frames unless all three are.
struct MissCase {
    const char* name;
    std::function<bool(Level2Test&)> moment;
    const char* prop;   // a prop that no target wants at that moment
    const char* tilly;  // labels after the miss; "" unchanged
    const char* girl;
    const char* boy;
    int barFall;
};

class Level2Miss : public Level2Test, public ::testing::WithParamInterface<MissCase> {};

const MissCase kMisses[] = {
    // Tilly drinks and the girl plays with her doll: only the boy is free.
    {"only the boy waits", [](Level2Test& t) { return t.wishShown(2, "wantPaper"); }, "basket", "", "", "tense", 2},
    // During the lesson Tilly, mild, glances up; the others are busy.
    {"mild Tilly waits", [](Level2Test& t) { return t.wishShown(3, "fr_apple"); }, "juice", "watch", "", "", 2},
    // While they pray all three are busy: the drop sound, nothing more.
    {"all three pray", [](Level2Test& t) { return t.level()->isPray; }, "juice", "", "", "", 0},
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Level2Miss, UpsetsOnlyTheChildrenWhoAreFree) {
    const MissCase& c = GetParam();
    startLevel();
    ASSERT_TRUE(playUntil([&] { return c.moment(*this); }));
    engine::Clip& bar = clip("gameBar");
    bar.gotoAndStop(50);
    const std::string tilly = label("baby1"), girl = label("girl1"), boy = label("boy1");
    press(c.prop);
    ASSERT_TRUE(level()->carrying(std::string("D") + c.prop));
    press("@700,200");  // the wall: nobody's target
    EXPECT_EQ(bar.currentFrame(), 50 - c.barFall);
    EXPECT_EQ(label("baby1"), *c.tilly ? c.tilly : tilly);
    EXPECT_EQ(label("girl1"), *c.girl ? c.girl : girl);
    EXPECT_EQ(label("boy1"), *c.boy ? c.boy : boy);
    tick(12);
    EXPECT_FALSE(level()->carryingAny());
}

INSTANTIATE_TEST_SUITE_P(Moments, Level2Miss, ::testing::ValuesIn(kMisses));

TEST_F(Level2Test, AMissWithTheBarNearlyEmptyLeavesItOnFrameOne) {
    startLevel();
    ASSERT_TRUE(playToWish(2, "wantPaper"));
    clip("gameBar").gotoAndStop(2);
    press("basket");
    press("@700,200");
    EXPECT_EQ(clip("gameBar").currentFrame(), 1);
}

// A carried child is at no place: her clock has nothing to step, and her loop sounds,
// stopped by the lift, stay quiet however long she is carried.
TEST_F(Level2Test, ACarriedChildIsNowhereAndQuiet) {
    startLevel();
    ASSERT_TRUE(playToWish(0, "wannaSit"));
    tick(300);  // she sobs on the teddy
    ASSERT_TRUE(sounding(SC::SOUND_SOB) || sounding(SC::SOUND_TENSED));
    press("teddy");
    ASSERT_TRUE(level()->carrying("Dbaby"));
    for (int i = 0; i < 400; ++i) {
        tick();
        ASSERT_FALSE(level()->hPos1 || level()->hPos2 || level()->hPos3) << "tick " << i;
        ASSERT_FALSE(sounding(SC::SOUND_SOB) || sounding(SC::SOUND_TENSED) || sounding(SC::SOUND_WATCH))
            << "tick " << i;
    }
}

// Lifted from his seat to Tilly's side, the boy takes every one of his mood sounds along.
TEST_F(Level2Test, TheBoyLiftedToTillyFallsSilent) {
    startLevel();
    ASSERT_TRUE(playToWish(2, "wantGreen"));
    tick(150);  // tense by now
    ASSERT_EQ(label("boy1"), "tense1");
    ASSERT_TRUE(sounding(SC::SOUND_TENSED2));
    press("boy1");
    ASSERT_TRUE(level()->carrying("Dboy"));
    tick(100);
    EXPECT_FALSE(sounding(SC::SOUND_TENSED2));
    EXPECT_FALSE(sounding(SC::SOUND_WATCH2));
    EXPECT_FALSE(sounding(SC::SOUND_SOB2));
}

}  // namespace
