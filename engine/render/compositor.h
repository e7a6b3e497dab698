#pragma once
#include "engine/display/geometry.h"
#include "engine/render/image.h"

namespace engine {

// Composes cached bitmaps into a frame. `m` maps image pixels to target pixels.
class Compositor {
public:
    virtual ~Compositor() = default;
    virtual void drawImage(const Image& img, const Matrix& m, double alpha) = 0;
};

}  // namespace engine
