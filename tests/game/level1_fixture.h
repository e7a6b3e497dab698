#pragma once
// Level 1 in the whole game, on the shipped art and sounds: the root, its tutorial page, the
// level in its container. The bot plays; the tests look at the level and the sounds.
#include "levels/level1/Step1_Mossbury.h"
#include "tests/game/level_fixture.h"

class Level1Test : public LevelFixture {
public:
    void startLevel() { LevelFixture::startLevel(1); }
    Step1_Mossbury* level() const { return dynamic_cast<Step1_Mossbury*>(shownLevel()); }
    bool playToWish(const std::string& wish, int max = 20000);
    bool untilCanAct(int max = 400);
};
