#pragma once
// Software composition of premultiplied ARGB bitmaps: the hot loop of a composed frame.
#include "engine/display/geometry.h"
#include "engine/render/image.h"

namespace engine {

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};
// The pixels in both (empty when they do not meet).
inline PixelRect overlap(const PixelRect& a, const PixelRect& b) {
    int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w, y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Draws `src` over `dst` through `m` (source pixels to destination pixels) with `alpha`.
// Bilinear sampling, clear outside `src`, unless the transform is a plain move: that one is
// rounded to whole pixels and copies exactly (sharp, as the raster was drawn). Only pixels
// inside `clip` change, and each comes out as it would without a clip, so a frame can be
// drawn again by parts.
void blitOver(Image& dst, const Image& src, const Matrix& m, double alpha, const PixelRect& clip);
void blitOver(Image& dst, const Image& src, const Matrix& m, double alpha);
// The pixels a blit of a w x h picture can change, on a target of any size: what a plain
// move copies, or what a turned or scaled picture's taps reach, half a texel past its edge.
PixelRect blitReach(int w, int h, const Matrix& m);
// Whether a blit at full alpha of a w x h picture whose every pixel is opaque leaves every
// pixel of a targetW x targetH target opaque, so that nothing drawn before it shows.
bool blitHidesAll(int targetW, int targetH, int w, int h, const Matrix& m);

}  // namespace engine
