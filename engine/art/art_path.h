#pragma once
#include <string>
#include <vector>

#include "engine/art/art_json.h"
#include "engine/display/drawing.h"

namespace engine::artjson {

// "M 0 0 L 10 0 Q 20 5 10 10 C 5 12 2 8 0 0 Z" (M L H V Q C Z, lower case relative).
std::vector<PathCommand> path(const std::string& text, const Where& w);

}  // namespace engine::artjson
