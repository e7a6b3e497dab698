#pragma once
// Composes the window's frames into an image of its size with our own blits (image_blit),
// exactly as the driver's screenshots are composed, so the two agree pixel for pixel. Where
// GL would be done on the CPU this costs less than GL does; the image keeps the frame shown,
// so only the parts that changed are drawn again (planned_compositor.h).
#include <cstdint>
#include <unordered_map>

#include "engine/app/planned_compositor.h"

namespace engine {

class ImageCompositor : public PlannedCompositor {
public:
    ImageCompositor() { keepFrames(true); }
    // The frame's size in pixels; a new one starts afresh.
    void resize(int w, int h);
    // The frame last shown.
    const Image& frame() const { return frame_; }

    void drawImage(const Image& img, const Matrix& m, double alpha) override;
    void drawShared(const std::shared_ptr<const Image>& img, const Matrix& m, double alpha) override;

private:
    void add(const Image& img, std::shared_ptr<const Image> kept, const Matrix& m, double alpha);
    void targetSize(int& w, int& h) override;
    void drawPart(const PixelRect& part, bool whole) override;
    bool allOpaque(const Image& img);
    Image frame_;
    std::unordered_map<uint64_t, bool> opaque_;  // by image id, for pictures that may hide all
};

}  // namespace engine
