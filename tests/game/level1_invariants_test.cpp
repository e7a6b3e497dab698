// Level 1's own rules reach random play through the probe, by name.
#include "game/Mossbury_probe.h"
#include "tests/game/level1_fixture.h"

namespace {

TEST_F(Level1Test, TheBabyAtTwoPlacesBreaksItsRuleThroughTheProbe) {
    startLevel();
    MossburyProbe probe(*root);
    EXPECT_EQ(probe.invariants(), "");
    struct Case {
        bool pos2, pos3;
        const char* broken;
    };
    for (const Case& c : {Case{false, false, ""},
                          {true, false, "babyAtOnePlaceAtMost: the baby is at 2 places at once"},
                          {true, true, "babyAtOnePlaceAtMost: the baby is at 3 places at once"}}) {
        level()->pos2 = c.pos2;
        level()->pos3 = c.pos3;
        EXPECT_EQ(probe.invariants(), c.broken);
    }
}

}  // namespace
