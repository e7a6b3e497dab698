// Which class plays which level: one line a level.
#include "game/level_factory.h"

#include <functional>
#include <map>

#include "game/Step_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

namespace {

// The entries are makers, not levels, so a level is built only when asked for, and replaying one
// gives a new object.
const std::map<int, std::function<std::unique_ptr<Step_Mossbury>()>> kLevels = {
    {1, [] { return std::make_unique<Step1_Mossbury>(); }},
    {2, [] { return std::make_unique<Step2_Mossbury>(); }},
    {3, [] { return std::make_unique<Step3_Mossbury>(); }},
    {4, [] { return std::make_unique<Step4_Mossbury>(); }},
};

}  // namespace

// A number without an entry, such as 0 or 5, gives null, so the result has to be tested before
// use.
std::unique_ptr<Step_Mossbury> makeLevel(int currentLevel) {
    auto it = kLevels.find(currentLevel);
    return it == kLevels.end() ? nullptr : it->second();
}
