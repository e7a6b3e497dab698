// Levels whose story is not written yet must still lead on, as written ones do: the day
// ends at the win screen.
#include "game/ComingSoon_Mossbury.h"
#include "game/Container_Mossbury.h"
#include "tests/game/level1_fixture.h"

namespace {

TEST_F(Level1Test, UnwrittenLevelsLeadOnToTheWinScreen) {
    Mossbury::currentLevel = 2;
    for (int lvl = 2; lvl <= 3; ++lvl) {
        ASSERT_EQ(Mossbury::currentLevel, lvl);
        if (lvl == 2) openTutorial();  // the menu's Play leads to currentLevel's page
        tick(30);
        press("btnStart");
        tick();
        auto* c = root->levelContainer();
        ASSERT_TRUE(c && c->step) << "level " << lvl;
        if (!dynamic_cast<ComingSoon_Mossbury*>(c->step)) {
            // A written level: its bot plays it to its pop-up, whose Next leads on alike.
            for (int t = 0; t < 20000 && c->step->find("levelUp")->asClip()->currentFrameLabel() != "middle"; ++t) {
                c->step->autoplayStep();
                tick();
            }
            press("levelUp.scoreBox.btnNext");
            tick();
            EXPECT_EQ(root->shownScreen(), lvl < 4 ? "tutorial" : "win") << "after level " << lvl;
            continue;
        }
        EXPECT_FALSE(Mossbury::isLevelUp) << "pausing must work on it";
        root->pauseGame();
        EXPECT_TRUE(Mossbury::Paused);
        root->unpauseGame();
        engine::Rect b = c->step->find("btnNext")->boundsIn(nullptr);
        pressAt(b.x + b.w / 2, b.y + b.h / 2);
        tick();
        EXPECT_EQ(root->shownScreen(), "tutorial") << "after level " << lvl;
    }
    EXPECT_EQ(Mossbury::currentLevel, 4) << "the day goes on to the play room";
}

}  // namespace
