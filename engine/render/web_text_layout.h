#pragma once
// Text laid out with the browser's font metrics, by the same rules as the desktop: lines
// broken at '\n' and, in a fixed width, between words; aligned in that width; a box height
// centres the lines vertically.
#include <string>
#include <vector>

#include "engine/display/drawing.h"

namespace engine::web {

struct TextLayout {
    struct Line {
        std::string text;
        double x = 0, baseline = 0, width = 0;
    };
    std::vector<Line> lines;
    Rect ink;  // what the glyphs cover, local units
    Rect box;  // the layout box
};

// The CSS font of a style ("bold 20px "Comic Neue", sans-serif").
std::string cssFont(const TextStyle& style);
TextLayout layoutText(const std::string& text, const TextStyle& style, double boxHeight);

}  // namespace engine::web
