// Which class plays which level: one line a level.
#include "game/level_factory.h"

#include <functional>
#include <map>

#include "engine/art/art_library.h"
#include "game/Step_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"

namespace {

// Stands in for a level whose class is not written yet: its picture only, no play.
std::unique_ptr<Step_Mossbury> unwrittenLevel(const char* symbol) {
    return std::make_unique<Step_Mossbury>(engine::art().symbol(symbol));
}

const std::map<int, std::function<std::unique_ptr<Step_Mossbury>()>> kLevels = {
    {1, [] { return std::make_unique<Step1_Mossbury>(); }},
    {2, [] { return unwrittenLevel("Step2_Mossbury"); }},
    {3, [] { return unwrittenLevel("Step3_Mossbury"); }},
    {4, [] { return unwrittenLevel("Step4_Mossbury"); }},
};

}  // namespace

std::unique_ptr<Step_Mossbury> makeLevel(int currentLevel) {
    auto it = kLevels.find(currentLevel);
    return it == kLevels.end() ? nullptr : it->second();
}
