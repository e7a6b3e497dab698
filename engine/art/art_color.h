#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/art/art_json.h"
#include "engine/display/drawing.h"

namespace engine::artjson {

using Palette = std::map<std::string, Color>;

// "#RRGGBB" or "#RRGGBBAA"; nothing if the text is not one.
std::optional<Color> hexColor(const std::string& s);
// A hex colour or a palette name.
Color color(const Json& v, const std::string& key, const Palette& pal, const Where& w);
// A colour or a gradient object.
Paint paint(const Json& v, const std::string& key, const Palette& pal, const Where& w);

}  // namespace engine::artjson
