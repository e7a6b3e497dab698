#pragma once
#include <memory>

#include "engine/art/art_color.h"
#include "engine/display/drawing.h"

namespace engine::artjson {

// The "draw" list of a child; `name` labels the drawing for caches and messages.
std::shared_ptr<Drawing> drawing(const Json& items, const std::string& name, const Palette& pal,
                                 const Where& w);
// The style fields of a text child ("size", "color", "align", "width", "height", "bold",
// "font"), over `st`.
void textStyleFields(const Json& obj, TextStyle& st, const Palette& pal, const Where& w);
// A copy of a drawing moved by (dx, dy) (a pivot moves the content under its origin).
std::shared_ptr<Drawing> shifted(const Drawing& d, double dx, double dy);

}  // namespace engine::artjson
