#pragma once
// Text laid out in a box at the origin, by one set of rules for every backend: lines broken
// at '\n' and, in a fixed width, between words; aligned in that width; a box height centres
// the lines vertically. The backend only measures.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/drawing.h"

namespace engine {

struct TextLayout {
    struct Line {
        std::string text;
        double x = 0, baseline = 0, width = 0;
    };
    std::vector<Line> lines;
    Rect ink;  // what the glyphs cover, local units
    Rect box;  // the layout box
};

// One line of text in the style's font: how far the pen moves, and what its glyphs cover
// relative to the pen on the baseline.
struct LineMeasure {
    double advance = 0;
    Rect ink;
};

struct FontMeasure {
    double ascent = 0, descent = 0;
    double lineHeight = 0;  // baseline to baseline
};

TextLayout layoutText(const std::string& text, const TextStyle& style, double boxHeight,
                      const FontMeasure& font,
                      const std::function<LineMeasure(const std::string&)>& measure);

}  // namespace engine
