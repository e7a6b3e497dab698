#include <cmath>

#include "engine/render/cairo_backend.h"
#include "engine/render/cairo_draw.h"

namespace engine {

namespace {

// Antialiased edges reach a little past the geometry; keep them inside the raster.
constexpr int kPad = 2;
// Beyond this a raster is made coarser rather than huge (a wall zoomed far in).
constexpr double kMaxSide = 4096;

struct Canvas {
    Raster raster;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    ~Canvas() {
        if (cr) cairo_destroy(cr);
        if (surface) {
            cairo_surface_flush(surface);
            cairo_surface_destroy(surface);
        }
    }
};

// Sets up a transparent raster covering `bounds` (local units) at `scale`.
bool open(Canvas& c, const Rect& bounds, double scale) {
    if (bounds.empty() || !(scale > 0) || !std::isfinite(scale)) return false;
    double side = std::max(bounds.w, bounds.h) * scale;
    if (side > kMaxSide) scale *= kMaxSide / side;
    double x0 = std::floor(bounds.x * scale) - kPad, y0 = std::floor(bounds.y * scale) - kPad;
    double x1 = std::ceil((bounds.x + bounds.w) * scale) + kPad;
    double y1 = std::ceil((bounds.y + bounds.h) * scale) + kPad;
    c.raster.image = std::make_shared<Image>(int(x1 - x0), int(y1 - y0), 0);
    c.raster.origin = {x0 / scale, y0 / scale};
    c.raster.scale = scale;
    c.surface = cairo::wrap(*c.raster.image);
    c.cr = cairo_create(c.surface);
    cairo_translate(c.cr, -x0, -y0);
    cairo_scale(c.cr, scale, scale);
    return true;
}

class CairoRasterizer : public Rasterizer {
public:
    Raster rasterize(const Drawing& d, double scale) override {
        Rect b = d.bounds;
        // Glyphs may reach past a text item's box.
        for (auto& it : d.items)
            if (it.kind == DrawItem::Kind::Text) {
                TextStyle st = it.textStyle;
                if (st.width <= 0) st.width = it.box.w;
                auto L = cairo::layoutText(cairo::measuringContext(), it.text, st, it.box.h);
                b = b.united({L.ink.x + it.box.x, L.ink.y + it.box.y, L.ink.w, L.ink.h});
            }
        Canvas c;
        if (!open(c, b, scale)) return {};
        cairo::drawItems(c.cr, d, 1);
        return c.raster;
    }

    Raster rasterizeText(const std::string& text, const TextStyle& style, double scale) override {
        auto L = cairo::layoutText(cairo::measuringContext(), text, style, 0);
        Canvas c;
        if (!open(c, L.ink, scale)) return {};
        cairo::drawText(c.cr, text, style, 0, 1);
        return c.raster;
    }

    Rect measureText(const std::string& text, const TextStyle& style) override {
        return cairo::layoutText(cairo::measuringContext(), text, style, 0).box;
    }
};

}  // namespace

std::unique_ptr<Rasterizer> makeCairoRasterizer() { return std::make_unique<CairoRasterizer>(); }
std::unique_ptr<Rasterizer> makeBuildRasterizer() { return makeCairoRasterizer(); }

}  // namespace engine
