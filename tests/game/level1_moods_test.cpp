// Tilly's moods: the idle clock at the door, and misses while she is busy.
#include "tests/game/level1_fixture.h"

namespace {

const char* const kQuietWall = "@640,60";  // no prop, target or button there

TEST_F(Level1Test, AnIdleBabyAtTheDoorGrowsRestlessEveryEightyTicks) {
    startLevel();
    ASSERT_TRUE(untilCanAct());
    press("door1");
    ASSERT_EQ(level()->wishOf(), "wantBath");

    struct Step {
        int tick;           // unpaused ticks since the door opened
        const char* label;
        bool sobbing;       // the sob loop sounds
    };
    const Step steps[] = {
        {80, "normal", false},  {81, "watch", false},   {160, "watch", false},
        {161, "tense", false},  {241, "sobbing", true}, {320, "sobbing", true},
        {321, "tense", false},  {401, "sobbing", true}, {481, "tense", false},
    };
    int at = 0;
    for (const Step& s : steps) {
        tick(s.tick - at);
        at = s.tick;
        EXPECT_EQ(label("baby"), s.label) << "tick " << at;
        EXPECT_EQ(sounding(SC::SOUND_SOB), s.sobbing) << "tick " << at;
    }
}

TEST_F(Level1Test, AfterTheCalendarSheCriesWithoutMoodStepsUntilLifted) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return level()->wishOf() == "wantCar" && label("bubble") == "canAct"; }));
    tick(400);  // five mood periods
    EXPECT_EQ(label("baby1"), "crying4");
    EXPECT_TRUE(sounding(SC::SOUND_CRY));
    press("baby1");
    ASSERT_TRUE(level()->carrying("Dbaby"));
    EXPECT_FALSE(sounding(SC::SOUND_CRY));
}

TEST_F(Level1Test, HerMoodClockStandsStillWhileSheIsCarried) {
    startLevel();
    ASSERT_TRUE(playUntil([&] { return level()->wishOf() == "wantBath" && label("bubble") == "canAct"; }));
    press("baby");
    ASSERT_TRUE(level()->carrying("Dbaby"));
    ASSERT_FALSE(level()->waiting()) << "on the way to the bath she is not busy";
    std::string before, after;
    ASSERT_TRUE(level()->probeField("waitingTime", before));
    tick(200);  // more than two mood periods
    ASSERT_TRUE(level()->probeField("waitingTime", after));
    EXPECT_EQ(after, before) << "the clock ran while she was in the player's hands";
}

// While she is busy a miss still flies back with its drop sound, but costs nothing.
struct BusyCase {
    const char* name;
    std::function<bool(Level1Test&, Step1_Mossbury&)> moment;
    bool busy;
};

class Level1Miss : public Level1Test, public ::testing::WithParamInterface<BusyCase> {};

const BusyCase kBusy[] = {
    {"calm at the door", [](Level1Test& t, Step1_Mossbury& l) {
         return l.wishOf() == "wantBath" && t.label("bubble") == "canAct"; }, false},
    {"in the bath", [](Level1Test&, Step1_Mossbury& l) { return l.isBath; }, true},
    {"listening to her mother", [](Level1Test& t, Step1_Mossbury&) {
         return t.clip("mom").currentFrame() == 2; }, true},
    {"eating", [](Level1Test& t, Step1_Mossbury&) {
         return t.label("baby2").rfind("eating", 0) == 0; }, true},
    {"drinking", [](Level1Test& t, Step1_Mossbury&) { return t.label("baby2") == "milkAnim"; }, true},
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

TEST_P(Level1Miss, CostsBarAndMoodOnlyWhileSheIsFree) {
    const BusyCase& c = GetParam();
    startLevel();
    ASSERT_TRUE(playUntil([&] { return c.moment(*this, *level()); })) << c.name;
    auto* l = level();
    ASSERT_FALSE(l->carrying("Dpowder"));
    ASSERT_EQ(l->waiting(), c.busy);
    clip("gameBar").gotoAndStop(50);
    const char* babies[] = {"baby", "baby1", "car", "baby2"};
    std::vector<std::string> before;
    for (auto* b : babies) before.push_back(label(b));

    press("powder");
    ASSERT_TRUE(l->carrying("Dpowder"));
    press(kQuietWall);
    // The bar falls and her mood steps at once, or not at all.
    EXPECT_TRUE(sounding(SC::SOUND_DROP));
    EXPECT_EQ(clip("gameBar").currentFrame(), c.busy ? 50 : 48);
    if (c.busy) {
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(label(babies[i]), before[i]) << babies[i];
    } else {
        EXPECT_EQ(label("baby"), "tense");
    }
    tick(12);
    EXPECT_FALSE(l->carryingAny()) << "the powder flies back";
    EXPECT_TRUE(clip("powder").visible);
}

INSTANTIATE_TEST_SUITE_P(Moments, Level1Miss, ::testing::ValuesIn(kBusy));

}  // namespace
