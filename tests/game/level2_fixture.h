#pragma once
// Level 2 in the whole game: the class morning, entered from the menu.
#include "levels/level2/Step2_Mossbury.h"
#include "tests/game/level_fixture.h"

class Level2Test : public LevelFixture {
public:
    void startLevel() { LevelFixture::startLevel(2); }
    Step2_Mossbury* level() const { return dynamic_cast<Step2_Mossbury*>(shownLevel()); }
    // The bot plays until the channel's wish (0 Tilly .. 3 the lesson) rests on "canAct".
    bool playToWish(int channel, const std::string& wish, int max = 20000);
    bool wishShown(int channel, const std::string& wish);  // the wish, its bubble on "canAct"
};
