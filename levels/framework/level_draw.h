#pragma once
// A wish drawn at random from those still to come, and taken out of the list.
#include <string>
#include <vector>

#include "engine/platform/random.h"

inline std::string takeAtRandom(std::vector<std::string>& list) {
    if (list.empty()) return "";
    size_t i = static_cast<size_t>(engine::random01() * double(list.size()));
    if (i >= list.size()) i = list.size() - 1;
    std::string drawn = list[i];
    list.erase(list.begin() + long(i));
    return drawn;
}
