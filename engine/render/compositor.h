#pragma once
#include <memory>

#include "engine/display/geometry.h"
#include "engine/render/image.h"

namespace engine {

// Composes cached bitmaps into a frame. `m` maps image pixels to target pixels.
class Compositor {
public:
    virtual ~Compositor() = default;
    virtual void drawImage(const Image& img, const Matrix& m, double alpha) = 0;
    // The same for a picture the compositor may hold on to until its frame is drawn.
    virtual void drawShared(const std::shared_ptr<const Image>& img, const Matrix& m, double alpha) {
        drawImage(*img, m, alpha);
    }
};

}  // namespace engine
