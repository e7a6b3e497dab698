#include <cmath>

#include "engine/render/cairo_backend.h"
#include "engine/render/cairo_draw.h"

namespace engine {

namespace {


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
bool open(Canvas& c, const Rect& bounds, double scale, const Rect* visible = nullptr) {
    RasterPlacement at;
    if (!placeRaster(bounds, scale, at, visible)) return false;
    c.raster.image = std::make_shared<Image>(at.width, at.height, 0);
    c.raster.origin = at.origin();
    c.raster.scale = at.scale;
    c.surface = cairo::wrap(*c.raster.image);
    c.cr = cairo_create(c.surface);
    cairo_translate(c.cr, -at.x0, -at.y0);
    cairo_scale(c.cr, at.scale, at.scale);
    return true;
}

class CairoRasterizer : public Rasterizer {
public:
    Raster rasterize(const Drawing& d, double scale, const Rect* visible) override {
        Rect b = drawnBounds(d, [](const std::string& t, const TextStyle& st, double h) {
            return cairo::layoutText(cairo::measuringContext(), t, st, h);
        });
        Canvas c;
        if (!open(c, b, scale, visible)) return {};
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
