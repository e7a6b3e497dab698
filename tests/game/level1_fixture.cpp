#include "tests/game/level1_fixture.h"

bool Level1Test::playToWish(const std::string& wish, int max) {
    return playUntil([&] { return level() && level()->wishOf() == wish; }, max);
}

bool Level1Test::untilCanAct(int max) {
    for (int i = 0; i < max; ++i) {
        if (clip("bubble").currentLabel() == "canAct") return true;
        tick();
    }
    return false;
}
