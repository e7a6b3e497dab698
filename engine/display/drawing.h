#pragma once
// The vector vocabulary of the artwork: what a canvas 2D context can draw as well.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/geometry.h"

namespace engine {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;  // 0..1, not premultiplied
};

struct GradientStop {
    double offset = 0;
    Color color;
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                          // Solid
    Point p0, p1;                         // Linear: from p0 to p1; Radial: circle centres
    double r0 = 0, r1 = 0;                // Radial radii
    std::vector<GradientStop> stops;      // Linear / Radial
    bool visible() const { return kind != Kind::None; }
};

struct PathCommand {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op = Op::Move;
    double v[6] = {0, 0, 0, 0, 0, 0};  // Move/Line: x,y; Quad: cx,cy,x,y; Cubic: c1x,c1y,c2x,c2y,x,y
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Comic Neue";
    double size = 20;
    bool bold = false;
    Color color{0.231, 0.231, 0.345, 1};  // ink
    TextAlign align = TextAlign::Left;
    double width = 0;   // box width; 0 = as wide as the text
    double height = 0;  // box height, for hit tests and bounds; 0 = one line
};

struct DrawItem {
    enum class Kind { Ellipse, Rect, RoundRect, Path, Text };
    Kind kind = Kind::Rect;
    Rect box;                       // Ellipse / Rect / RoundRect: the bounding box; Text: its box
    double radius = 0;              // RoundRect corner radius
    std::vector<PathCommand> path;  // Path
    std::string text;               // Text
    TextStyle textStyle;            // Text
    Paint fill;
    Paint stroke;
    double strokeWidth = 0;
    double opacity = 1;
    bool evenOdd = false;           // Path fill rule
};

// One picture of a symbol frame: items drawn in order, bottom first.
struct Drawing {
    std::string name;  // where it came from (file:symbol:layer), for messages and caches
    std::vector<DrawItem> items;
    Rect bounds;  // union of item bounds including strokes, in local coordinates

    void computeBounds();
    // Whether a point in local coordinates lies on a filled or stroked item
    // (fully transparent items count: they are hit areas).
    bool hits(Point local) const;
};

}  // namespace engine
