/*
 * Keeps replacement makers by level number in one map created on first use; setting a maker again
 * replaces the earlier one, and each request runs it anew.
 */
#include "game/level_stand_in.h"

#include <map>

#include "game/Step_Mossbury.h"

namespace {

std::map<int, LevelMaker>& standIns() {
    static std::map<int, LevelMaker> makers;
    return makers;
}

}  // namespace

void setLevelStandIn(int currentLevel, LevelMaker maker) {
    if (maker) standIns()[currentLevel] = std::move(maker);
    else standIns().erase(currentLevel);
}

std::unique_ptr<Step_Mossbury> makeStandInLevel(int currentLevel) {
    auto it = standIns().find(currentLevel);
    return it == standIns().end() ? nullptr : it->second();
}
