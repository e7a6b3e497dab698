/*
 * Turns drawings and texts into canvas-backed rasters. Each request first works out the bounds of
 * its content, then open() places a canvas over them and begins the drawing, the web_draw
 * functions paint it, and endDrawing releases the context. Text is measured with the same layout
 * that later draws it, so bounds and picture agree.
 */
#include "engine/render/web_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/web_canvas.h"
#include "engine/render/web_draw.h"
#include "engine/render/web_text_layout.h"

namespace engine {

namespace {

// The same raster geometry as the desktop's, so both place every picture alike.

// A transparent raster covering `bounds` (local units) at `scale`, set up for drawing.
bool open(Raster& r, const Rect& bounds, double scale, const Rect* visible = nullptr) {
    RasterPlacement at;
    // On failure no drawing has begun, so callers return an empty Raster without calling
    // endDrawing.
    if (!placeRaster(bounds, scale, at, visible)) return false;
    r.image = web::makeCanvasImage(at.width, at.height);
    r.origin = at.origin();
    r.scale = at.scale;
    // Scales, then shifts the placement's corner to pixel 0: with scale 2 and x0 at 15, local x 10
    // lands on pixel 5.
    web::beginDrawing(*r.image, Matrix{at.scale, 0, 0, at.scale, -at.x0, -at.y0});
    return true;
}

class WebRasterizer : public Rasterizer {
public:
    WebRasterizer() { web::initCanvases(); }

    Raster rasterize(const Drawing& d, double scale, const Rect* visible) override {
        Rect b = drawnBounds(d, [](const std::string& t, const TextStyle& st, double h) {
            return web::layoutText(t, st, h);
        });
        Raster r;
        if (!open(r, b, scale, visible)) return {};
        web::drawItems(d, 1);
        web::endDrawing();
        return r;
    }

    Raster rasterizeText(const std::string& text, const TextStyle& style, double scale) override {
        auto L = web::layoutText(text, style, 0);
        Raster r;
        // The raster covers the ink of the text, whereas measureText reports the layout box.
        if (!open(r, L.ink, scale)) return {};
        web::drawText(text, style, 0, 1);
        web::endDrawing();
        return r;
    }

    Rect measureText(const std::string& text, const TextStyle& style) override {
        return web::layoutText(text, style, 0).box;
    }
};

}  // namespace

std::unique_ptr<Rasterizer> makeWebRasterizer() { return std::make_unique<WebRasterizer>(); }
std::unique_ptr<Rasterizer> makeBuildRasterizer() { return makeWebRasterizer(); }

}  // namespace engine
