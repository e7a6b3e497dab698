#include "tests/game/level2_fixture.h"

bool Level2Test::wishShown(int channel, const std::string& wish) {
    static const char* const kBubbles[] = {"bubble", "bubble1", "bubble2", "bubble3"};
    const std::string n = channel ? std::to_string(channel) : "";
    return field("nextAction" + n) == wish && label(kBubbles[channel]) == "canAct";
}

bool Level2Test::playToWish(int channel, const std::string& wish, int max) {
    return playUntil([&] { return wishShown(channel, wish); }, max);
}
