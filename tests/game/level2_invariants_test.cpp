// Level 2's own rules reach random play through the probe, by name.
#include "game/Mossbury_probe.h"
#include "tests/game/level2_fixture.h"

namespace {

TEST_F(Level2Test, AChildInTwoPlacesOrTwoDoublesOutBreakTheirRules) {
    startLevel();
    ASSERT_TRUE(playToWish(0, "wantTeddy"));
    MossburyProbe probe(*root);
    EXPECT_EQ(probe.invariants(), "");
    level()->gPos2 = true;  // the girl is not yet on the horse: at the door only
    EXPECT_EQ(probe.invariants(), "");
    level()->gPos1 = true;
    EXPECT_EQ(probe.invariants(), "eachChildAtOnePlaceAtMost: the girl is at 2 places at once");
    level()->gPos2 = false;
    press("baby");
    ASSERT_TRUE(level()->carrying("Dbaby"));
    level()->hPos1 = true;
    EXPECT_EQ(probe.invariants(), "eachChildAtOnePlaceAtMost: Tilly is carried and at a place");
    level()->hPos1 = false;
    EXPECT_EQ(probe.invariants(), "");
    level()->find("Djuice")->x = 300;  // a second double off its parking place
    EXPECT_EQ(probe.invariants(), "neverTwoCarried: 2 doubles are off their parking place at once");
}

}  // namespace
