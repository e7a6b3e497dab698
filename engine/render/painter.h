#pragma once
#include <cstdint>
#include <string>

#include "engine/display/drawing.h"
#include "engine/display/geometry.h"
#include "engine/render/image.h"

namespace engine {

class DisplayObject;

// What the tree walk asks of a backend. The composing painter answers from raster caches;
// a direct painter (benchmarks) draws the vectors every time.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void drawDrawing(const Drawing& d, const Matrix& world, double alpha) = 0;
    // `key` identifies the text field and `version` its content, for caching.
    virtual void drawText(const std::string& text, const TextStyle& style, const Matrix& world,
                          double alpha, const void* key, uint64_t version) = 0;
    virtual void drawImage(const Image& img, const Matrix& world, double alpha) = 0;
    // May draw a whole container at once (from a cached picture of it); true if it did, and
    // the walk then skips its content.
    virtual bool drawGroup(const DisplayObject& /*root*/, const Matrix& /*world*/, double /*alpha*/) {
        return false;
    }
};

// Draws a subtree: visible objects only, parents before children, children in order.
// `base` maps the subtree's parent space to the target (identity: the subtree's own
// world position on an 800 x 480 stage).
void paintTree(const DisplayObject& root, Painter& painter, const Matrix& base, double alpha = 1);
// The same, with the subtree at its place on the stage (its ancestors' transforms).
void paintAtStagePosition(const DisplayObject& root, Painter& painter, const Matrix& base);

}  // namespace engine
