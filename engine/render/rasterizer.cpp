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

Rect intersection(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

bool placeRaster(const Rect& whole, double scale, RasterPlacement& out, const Rect* visible) {
    constexpr int kPad = 2;            // antialiased edges reach a little past the geometry
    constexpr double kMaxSide = 4096;  // beyond this a raster is made coarser rather than huge
    if (whole.empty() || !(scale > 0) || !std::isfinite(scale)) return false;
    double side = std::max(whole.w, whole.h) * scale;
    if (side > kMaxSide) scale *= kMaxSide / side;
    Rect bounds = visible ? intersection(whole, *visible) : whole;
    if (bounds.empty()) return false;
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
