#pragma once
// The art vocabulary drawn on a canvas 2D context: the browser's counterpart of the desktop's
// cairo drawing, item for item.
#include "engine/display/drawing.h"
#include "engine/render/image.h"

namespace engine::web {

// Draws into a canvas-backed image; `m` maps local units to its pixels.
void beginDrawing(const Image& target, const Matrix& m);
void drawItems(const Drawing& d, double alpha);
void drawText(const std::string& text, const TextStyle& style, double boxHeight, double alpha);
void endDrawing();

}  // namespace engine::web
