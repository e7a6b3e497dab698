/*
 * Reaches level 4 either straight from its tutorial page or by playing the whole day before it,
 * then lets the bot run until a condition or a child's wish comes up. The bot takes one step per
 * tick, and the condition is tested before each step. Both wish helpers take a child's index from
 * 0 to 2, which also picks the bubble.
 */
#include "tests/game/level4_fixture.h"

#include "game/Container_Mossbury.h"

void Level4Test::startLevel4() {
    Mossbury::currentLevel = 4;
    openTutorial();
    tick(30);
    press("btnStart");
    for (int i = 0; i < 200 && !level4(); ++i) tick();
    ASSERT_NE(level4(), nullptr) << "btnStart did not start level 4";
}

void Level4Test::playDayToLevel4() {
    startLevel();
    for (int i = 0; i < 200000 && !level4(); ++i) {
        auto* c = root->levelContainer();
        Step_Mossbury* s = c ? c->step : nullptr;
        // A true result means the bot is still playing this level, so Next is looked for only once
        // it returns false.
        if (s && s->autoplayStep()) {
            tick();
            continue;
        }
        if (s) {
            // A level's pop-up, or the friendly page of a level to come.
            const char* next = s->find("levelUp.scoreBox.btnNext") ? "levelUp.scoreBox.btnNext" : "btnNext";
            // The button may exist before it is on stage, so it is pressed only when shown;
            // otherwise the loop just ticks on.
            if (engine::DisplayObject* o = s->find(next); o && o->onStage()) press(next);
        } else if (root->shownScreen() == "tutorial") {
            tick(30);
            press("btnStart");
        }
        tick();
    }
    ASSERT_NE(level4(), nullptr) << "the day did not reach the play room";
}

Step4_Mossbury* Level4Test::level4() const {
    auto* c = root ? root->levelContainer() : nullptr;
    return c ? dynamic_cast<Step4_Mossbury*>(c->step) : nullptr;
}

bool Level4Test::play4Until(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        if (level4()) level4()->autoplayStep();
        tick();
    }
    return done();
}

bool Level4Test::play4ToWish(int who, const std::string& w, int max) {
    static const char* const kBubbles[] = {"bubble", "bubble1", "bubble2"};
    // The level4() test must stay first, as wish() dereferences that pointer.
    return play4Until([&] { return level4() && wish(who) == w && label(kBubbles[who]) == "canAct"; }, max);
}

bool Level4Test::until4CanAct(int who, int max) {
    static const char* const kBubbles[] = {"bubble", "bubble1", "bubble2"};
    for (int i = 0; i < max; ++i) {
        if (label(kBubbles[who]) == "canAct") return true;
        tick();
    }
    return false;
}
