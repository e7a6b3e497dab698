#pragma once
// Text laid out by the shared rules (text_layout.h) with the browser's font metrics.
#include <string>
#include <vector>

#include "engine/display/drawing.h"
#include "engine/render/text_layout.h"

namespace engine::web {

using engine::TextLayout;

// The CSS font of a style ("bold 20px "Comic Neue", sans-serif").
std::string cssFont(const TextStyle& style);
TextLayout layoutText(const std::string& text, const TextStyle& style, double boxHeight);

}  // namespace engine::web
