// Level 3's own rules reach random play through the probe, by name: each story line once,
// one speaker at a time, mild mode never over one of Tilly's wishes.
#include "game/Mossbury_probe.h"
#include "tests/game/level3_fixture.h"

namespace {

TEST_F(Level3Test, ItsStoryRulesBreakThroughTheProbe) {
    startLevel3();
    ASSERT_TRUE(playToReady("fr_sauce", 0));
    MossburyProbe probe(*root);
    EXPECT_EQ(probe.invariants(), "");

    level3()->flag = true;
    EXPECT_EQ(probe.invariants(), "mildOnlyForTasks: mild mode while Tilly asks for \"fr_sauce\"");
    level3()->flag = false;

    level3()->talkCnt = 12;
    EXPECT_EQ(probe.invariants(), "eachLineOnce: lines past the story: 12 of Wren's, 0 of Tilly's, 0 thoughts");
    level3()->talkCnt = 0;

    clip("bubble2").gotoAndStop(4);
    clip("bubble3").gotoAndStop(4);
    EXPECT_EQ(probe.invariants(), "oneSpeakerAtATime: Wren and Tilly speak at once");
}

}  // namespace
