#pragma once
// Browser canvases that hold rasters on the JS side, keyed by the Image that stands for them.
// Such an Image has a size and an id but no pixels: its picture lives in the canvas, so a
// raster is drawn once and composed by the browser without a copy through the wasm heap.
#include <cstdint>
#include <memory>

#include "engine/render/image.h"

namespace engine::web {

// Sets up the JS side once (safe to call again).
void initCanvases();

// A transparent (or white) canvas-backed image; its canvas goes when the last owner lets go.
std::shared_ptr<Image> makeCanvasImage(int width, int height, bool white = false);

// Whether an image's picture is a canvas (as opposed to its own pixels).
inline bool canvasBacked(const Image& img) { return img.pixels.empty() && img.width > 0; }

// The key of an image's canvas on the JS side.
inline uintptr_t canvasKey(const Image& img) { return reinterpret_cast<uintptr_t>(&img); }

}  // namespace engine::web
