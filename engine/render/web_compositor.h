#pragma once
// Composes rasters on a canvas 2D context (the page's, or a still picture's) with
// setTransform and globalAlpha. Canvas-backed rasters are drawn canvas to canvas; images
// that carry their own pixels are uploaded once per image id and dropped when unused.
#include <cstdint>

#include "engine/render/compositor.h"

namespace engine {

class WebCompositor : public Compositor {
public:
    // `target`: the canvas key of a canvas-backed image; 0 is the page's canvas.
    explicit WebCompositor(uintptr_t target = 0);
    void drawImage(const Image& img, const Matrix& m, double alpha) override;
    void endFrame(int keepFrames = 120);

private:
    uintptr_t target_;
};

}  // namespace engine
