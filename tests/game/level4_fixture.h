#pragma once
// Level 4 in the whole game, on the shipped art and sounds: the root, level 4's tutorial
// page, the level in its container. Presses, clips and sounds as for Level 1.
#include <functional>
#include <string>

#include "levels/level4/Step4_Mossbury.h"
#include "tests/game/level1_fixture.h"

class Level4Test : public Level1Test {
public:
    void startLevel4();                 // from the menu through level 4's tutorial page
    // The day from the menu up to the play room: each level before it played by its bot
    // and left by its pop-up's Next, or a friendly page by its own Next.
    void playDayToLevel4();
    Step4_Mossbury* level4() const;     // null when no level 4 is shown

    // The bot plays until `done` holds (true), or for `max` ticks (false).
    bool play4Until(const std::function<bool()>& done, int max = 30000);
    // ... until the child's wish is `wish` and its bubble rests on "canAct".
    bool play4ToWish(int who, const std::string& wish, int max = 30000);
    // Ticks without the bot until the child's bubble rests on "canAct".
    bool until4CanAct(int who, int max = 400);
    std::string& wish(int who) { return level4()->wishOf(who); }
};
