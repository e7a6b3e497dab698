#pragma once
// The browser's rasteriser: vector content drawn on canvases kept on the JS side (see
// web_canvas.h); the rasters it returns are canvas-backed images.
#include <memory>

#include "engine/render/rasterizer.h"

namespace engine {

std::unique_ptr<Rasterizer> makeWebRasterizer();

}  // namespace engine
