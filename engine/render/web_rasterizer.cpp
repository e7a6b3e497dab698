#include "engine/render/web_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/web_canvas.h"
#include "engine/render/web_draw.h"
#include "engine/render/web_text_layout.h"

namespace engine {

namespace {

// The same raster geometry as the desktop's, so both place every picture alike.
constexpr int kPad = 2;         // antialiased edges reach a little past the geometry
constexpr double kMaxSide = 4096;  // beyond this a raster is made coarser rather than huge

// A transparent raster covering `bounds` (local units) at `scale`, set up for drawing.
bool open(Raster& r, const Rect& bounds, double scale) {
    if (bounds.empty() || !(scale > 0) || !std::isfinite(scale)) return false;
    double side = std::max(bounds.w, bounds.h) * scale;
    if (side > kMaxSide) scale *= kMaxSide / side;
    double x0 = std::floor(bounds.x * scale) - kPad, y0 = std::floor(bounds.y * scale) - kPad;
    double x1 = std::ceil((bounds.x + bounds.w) * scale) + kPad;
    double y1 = std::ceil((bounds.y + bounds.h) * scale) + kPad;
    r.image = web::makeCanvasImage(int(x1 - x0), int(y1 - y0));
    r.origin = {x0 / scale, y0 / scale};
    r.scale = scale;
    web::beginDrawing(*r.image, Matrix{scale, 0, 0, scale, -x0, -y0});
    return true;
}

class WebRasterizer : public Rasterizer {
public:
    WebRasterizer() { web::initCanvases(); }

    Raster rasterize(const Drawing& d, double scale) override {
        Rect b = d.bounds;
        // Glyphs may reach past a text item's box.
        for (auto& it : d.items)
            if (it.kind == DrawItem::Kind::Text) {
                TextStyle st = it.textStyle;
                if (st.width <= 0) st.width = it.box.w;
                auto L = web::layoutText(it.text, st, it.box.h);
                b = b.united({L.ink.x + it.box.x, L.ink.y + it.box.y, L.ink.w, L.ink.h});
            }
        Raster r;
        if (!open(r, b, scale)) return {};
        web::drawItems(d, 1);
        web::endDrawing();
        return r;
    }

    Raster rasterizeText(const std::string& text, const TextStyle& style, double scale) override {
        auto L = web::layoutText(text, style, 0);
        Raster r;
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
