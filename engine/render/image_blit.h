#pragma once
// Software composition of premultiplied ARGB bitmaps: the hot loop of a composed frame.
#include "engine/display/geometry.h"
#include "engine/render/image.h"

namespace engine {

// Draws `src` over `dst` through `m` (source pixels to destination pixels) with `alpha`.
// Bilinear sampling, clear outside `src`, unless the transform is a plain move: that one is
// rounded to whole pixels and copies exactly (sharp, as the raster was drawn).
void blitOver(Image& dst, const Image& src, const Matrix& m, double alpha);

}  // namespace engine
