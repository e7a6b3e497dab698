/*
 * Brings the game from level 3's tutorial page into the level, then alternates one bot step with
 * one tick until a test's condition holds. The level is looked up afresh on each call, so no
 * pointer outlives a screen change.
 */
#include "tests/game/level3_fixture.h"

#include "game/Container_Mossbury.h"

void Level3Test::startLevel3() {
    Mossbury::currentLevel = 3;
    openTutorial();
    tick(30);
    press("btnStart");
    for (int i = 0; i < 200 && !level3(); ++i) tick();
    ASSERT_NE(level3(), nullptr) << "btnStart did not start level 3";
}

Step3_Mossbury* Level3Test::level3() const {
    auto* c = root ? root->levelContainer() : nullptr;
    return c ? dynamic_cast<Step3_Mossbury*>(c->step) : nullptr;
}

bool Level3Test::play3Until(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        if (level3()) level3()->autoplayStep();
        tick();
    }
    // The last tick may have fulfilled the condition, so it is tested once more.
    return done();
}

bool Level3Test::playToReady(const std::string& wish, int channel, int max) {
    const char* bubble = channel == 0 ? "bubble" : "bubble1";
    return play3Until(
        [&] {
            auto* l = level3();
            // A wish can rest on "canAct" while a double is still carried; waiting for an empty
            // hand lets the test make the next pick itself.
            if (!l || l->carryingAny()) return false;
            const std::string& now = channel == 0 ? l->wishOf() : l->wishOf(1);
            return now == wish && label(bubble) == "canAct";
        },
        max);
}
