#include "engine/app/image_compositor.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ImageCompositor::resize(int w, int h) {
    if (w == frame_.width && h == frame_.height) return;
    frame_ = Image(std::max(0, w), std::max(0, h), 0xFFFFFFFFu);
    targetLost();
}

void ImageCompositor::targetSize(int& w, int& h) {
    w = frame_.width;
    h = frame_.height;
}

bool ImageCompositor::allOpaque(const Image& img) {
    auto it = opaque_.find(img.id);
    if (it != opaque_.end()) return it->second;
    if (opaque_.size() >= 64) opaque_.clear();  // few pictures ever cover a window
    bool opaque = std::all_of(img.pixels.begin(), img.pixels.end(), [](uint32_t px) { return px >> 24 == 0xFF; });
    return opaque_[img.id] = opaque;
}

void ImageCompositor::drawImage(const Image& img, const Matrix& m, double alpha) { add(img, nullptr, m, alpha); }

void ImageCompositor::drawShared(const std::shared_ptr<const Image>& img, const Matrix& m, double alpha) {
    add(*img, img, m, alpha);
}

void ImageCompositor::add(const Image& img, std::shared_ptr<const Image> kept, const Matrix& m, double alpha) {
    if (img.width <= 0 || img.height <= 0 || !(alpha > 0) || !m.invertible()) return;
    // blitOver's own steps, so that a fade it would not show changes nothing.
    int a256 = int(std::lround(std::min(alpha, 1.0) * 256));
    if (a256 == 0) return;
    PixelRect reach = blitReach(img.width, img.height, m);
    if (!onTarget(reach)) return;
    bool hidesAll = a256 == 256 && blitHidesAll(width(), height(), img.width, img.height, m) && allOpaque(img);
    collect(img, std::move(kept), m, a256, false, nullptr, reach, hidesAll);
}

void ImageCompositor::drawPart(const PixelRect& part, bool whole) {
    if (!covered())
        for (int y = part.y; y < part.y + part.h; ++y)
            std::fill_n(&frame_.pixels[size_t(y) * frame_.width + part.x], part.w, 0xFFFFFFFFu);
    for (const Copy& c : copies())
        if (whole || !overlap(c.box, part).empty()) blitOver(frame_, *c.image, c.m, c.alpha / 256.0, part);
    frame_.touch();
}

}  // namespace engine
