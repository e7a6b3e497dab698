#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::unique_ptr<Rasterizer>& current() {
    static std::unique_ptr<Rasterizer> r;
    return r;
}
}  // namespace

Rasterizer& rasterizer() {
    auto& r = current();
    if (!r) r = makeBuildRasterizer();
    return *r;
}

void setRasterizer(std::unique_ptr<Rasterizer> r) { current() = std::move(r); }

bool placeRaster(const Rect& bounds, double scale, RasterPlacement& out) {
    constexpr int kPad = 2;            // antialiased edges reach a little past the geometry
    constexpr double kMaxSide = 4096;  // beyond this a raster is made coarser rather than huge
    if (bounds.empty() || !(scale > 0) || !std::isfinite(scale)) return false;
    double side = std::max(bounds.w, bounds.h) * scale;
    if (side > kMaxSide) scale *= kMaxSide / side;
    out.x0 = std::floor(bounds.x * scale) - kPad;
    out.y0 = std::floor(bounds.y * scale) - kPad;
    out.width = int(std::ceil((bounds.x + bounds.w) * scale) + kPad - out.x0);
    out.height = int(std::ceil((bounds.y + bounds.h) * scale) + kPad - out.y0);
    out.scale = scale;
    return true;
}

}  // namespace engine
