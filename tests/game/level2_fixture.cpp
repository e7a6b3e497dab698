#include "tests/game/level2_fixture.h"

bool Level2Test::playToWish(int channel, const std::string& wish, int max) {
    static const char* const kBubbles[] = {"bubble", "bubble1", "bubble2", "bubble3"};
    const std::string n = channel ? std::to_string(channel) : "";
    return playUntil([&] { return field("nextAction" + n) == wish && label(kBubbles[channel]) == "canAct"; }, max);
}
