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

Rect drawnBounds(const Drawing& d, const TextLayoutFn& layout) {
    Rect b = d.bounds;
    for (auto& it : d.items)
        if (it.kind == DrawItem::Kind::Text) {
            TextStyle st = it.textStyle;
            if (st.width <= 0) st.width = it.box.w;
            TextLayout L = layout(it.text, st, it.box.h);
            b = b.united({L.ink.x + it.box.x, L.ink.y + it.box.y, L.ink.w, L.ink.h});
        }
    return b;
}

}  // namespace engine
