// Each rule random play checks, broken on purpose in a real game: the probe must name it, so
// no rule can stop checking unseen.
#include <functional>

#include "engine/display/clip_def.h"
#include "game/Mossbury_probe.h"
#include "screens/PauseScreen_Mossbury.h"
#include "tests/game/level1_fixture.h"

namespace {

TEST_F(Level1Test, EachBrokenStateIsNamedByItsRule) {
    MossburyProbe probe(*root);
    ASSERT_EQ(probe.invariants(), "");
    Mossbury::totalScore(2) = 300;
    EXPECT_EQ(probe.invariants(), "the welcome screen is up with level 2's scores of the last game");
    Mossbury::totalScore(2) = 0;

    startLevel();
    ASSERT_EQ(probe.invariants(), "");
    engine::DisplayObject* secondPause = nullptr;
    const struct {
        const char* what;
        std::function<void()> plant, undo;
        std::string says;
    } cases[] = {
        {"a falling score", [&] { level()->gameScore = 400; }, [] {},
         "scoreNeverFalls: the score fell from 500 to 400"},
        {"two pause screens",
         [&] {
             root->pauseGame();
             secondPause = root->addChild(std::make_unique<PauseScreen_Mossbury>());
         },
         [&] { root->removeChild(secondPause); },
         "2 pause screens shown at once"},
        {"a child in two places", [&] { level()->pos3 = true; }, [&] { level()->pos3 = false; },
         "babyAtOnePlaceAtMost: the baby is at 2 places at once"},
        {"a bar out of range",
         [&] {
             // Art whose bar is longer than the scale, in place of the shipped one.
             engine::Clip& shipped = clip("gameBar");
             engine::Container* holder = shipped.parent();
             int at = holder->indexOf(&shipped);
             holder->removeChild(&shipped);  // freed: the level looks the name up again
             auto def = std::make_shared<engine::ClipDef>();
             def->name = "LongBar";
             def->totalFrames = 120;
             auto bar = std::make_unique<engine::Clip>(def);
             bar->name = "gameBar";
             bar->gotoAndStop(110);
             holder->addChildAt(std::move(bar), at);
         },
         [] {}, "barWithinItsFrames: the happiness bar is on frame 110 of 120 (it runs 1..100)"},
    };
    ASSERT_TRUE(level()->pos1) << "she starts at her first place";
    level()->gameScore = 500;
    for (const auto& c : cases) {
        ASSERT_EQ(probe.invariants(), "") << "before " << c.what;
        c.plant();
        EXPECT_EQ(probe.invariants(), c.says) << c.what;
        c.undo();
    }
}

}  // namespace
