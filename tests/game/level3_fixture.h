#pragma once
// Level 3 in the whole game, on the shipped art and sounds: the menu's Play leads to level
// 3's tutorial page and from there into the level. The bot plays; the tests look at the
// level and the sounds.
#include <functional>
#include <string>

#include "levels/level3/Step3_Mossbury.h"
#include "tests/game/level1_fixture.h"

class Level3Test : public Level1Test {
public:
    void startLevel3();
    Step3_Mossbury* level3() const;
    // The bot plays until `done` holds (true), or for `max` ticks (false).
    bool play3Until(const std::function<bool()>& done, int max = 20000);
    // The bot plays until this wish (channel 0) or task (1) rests on "canAct" with nothing
    // carried.
    bool playToReady(const std::string& wish, int channel, int max = 20000);
};
