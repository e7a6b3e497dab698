// The direct painter's declarations (cairo_backend.h) answered in the browser: vectors drawn
// straight onto a canvas every time. A target with its own pixels gets them back at flush,
// and its canvas is kept as that image's upload, so composing it costs no second copy.
#include <emscripten.h>

#include <algorithm>

#include "engine/render/cairo_backend.h"  // declares DirectCairoPainter; no cairo in it
#include "engine/render/web_canvas.h"
#include "engine/render/web_compositor.h"
#include "engine/render/web_draw.h"

EM_JS(void, mb_pixels_in, (uintptr_t key, const uint32_t* px, int w, int h), {
    var cv = Module.mb.canvases.get(key);
    if (!cv) return;
    var data = cv.mbCtx.createImageData(w, h);
    var out = data.data;
    var base = px >> 2;
    for (var i = 0; i < w * h; i++) {
        var p = HEAPU32[base + i];
        var al = p >>> 24;
        if (al === 0) continue;
        var o = i * 4;
        out[o] = Math.min(255, Math.round(((p >>> 16) & 255) * 255 / al));
        out[o + 1] = Math.min(255, Math.round(((p >>> 8) & 255) * 255 / al));
        out[o + 2] = Math.min(255, Math.round((p & 255) * 255 / al));
        out[o + 3] = al;
    }
    cv.mbCtx.putImageData(data, 0, 0);
});

// Reads the canvas back as premultiplied ARGB and makes it the upload of image `id`.
EM_JS(void, mb_pixels_out, (uintptr_t key, uint32_t* px, int w, int h, double id), {
    var mb = Module.mb;
    var cv = mb.canvases.get(key);
    if (!cv) return;
    var d = cv.mbCtx.getImageData(0, 0, w, h).data;
    var base = px >> 2;
    for (var i = 0; i < w * h; i++) {
        var o = i * 4;
        var al = d[o + 3];
        if (al === 0) { HEAPU32[base + i] = 0; continue; }
        var r = Math.round(d[o] * al / 255), g = Math.round(d[o + 1] * al / 255);
        var b = Math.round(d[o + 2] * al / 255);
        HEAPU32[base + i] = ((al << 24) | (r << 16) | (g << 8) | b) >>> 0;
    }
    mb.canvases.delete(key);
    var old = mb.uploads.get(id);
    if (old && old.canvas !== cv) old.canvas.width = 0;
    mb.uploads.set(id, { canvas: cv, used: mb.frame });
});

namespace engine {

struct DirectCairoPainter::Impl {
    explicit Impl(Image& t) : target(t) { web::initCanvases(); }
    Image& target;
    std::shared_ptr<Image> scratch;  // for a target with its own pixels

    // The image whose canvas is drawn on; null if there is nothing to draw on.
    const Image* surface() {
        if (web::canvasBacked(target)) return &target;
        if (target.width <= 0 || target.height <= 0 ||
            target.pixels.size() < size_t(target.width) * target.height)
            return nullptr;
        if (!scratch) {
            scratch = web::makeCanvasImage(target.width, target.height);
            bool blank = std::all_of(target.pixels.begin(), target.pixels.end(),
                                     [](uint32_t p) { return p == 0; });
            if (!blank)
                mb_pixels_in(web::canvasKey(*scratch), target.pixels.data(), target.width, target.height);
        }
        return scratch.get();
    }

    void flush() {
        if (!scratch) return;
        mb_pixels_out(web::canvasKey(*scratch), target.pixels.data(), target.width, target.height,
                      double(target.id));
        scratch.reset();  // its canvas now belongs to the target's upload
    }
};

DirectCairoPainter::DirectCairoPainter(Image& target) : impl_(std::make_unique<Impl>(target)) {}
DirectCairoPainter::~DirectCairoPainter() { impl_->flush(); }

void DirectCairoPainter::drawDrawing(const Drawing& d, const Matrix& world, double alpha) {
    if (!world.invertible() || alpha <= 0) return;
    const Image* s = impl_->surface();
    if (!s) return;
    web::beginDrawing(*s, world);
    web::drawItems(d, alpha);
    web::endDrawing();
}

void DirectCairoPainter::drawText(const std::string& text, const TextStyle& style,
                                  const Matrix& world, double alpha, const void*, uint64_t) {
    if (!world.invertible() || alpha <= 0) return;
    const Image* s = impl_->surface();
    if (!s) return;
    web::beginDrawing(*s, world);
    web::drawText(text, style, 0, alpha);
    web::endDrawing();
}

void DirectCairoPainter::drawImage(const Image& img, const Matrix& world, double alpha) {
    const Image* s = impl_->surface();
    if (!s) return;
    WebCompositor(web::canvasKey(*s)).drawImage(img, world, alpha);
}

void DirectCairoPainter::flush() { impl_->flush(); }

}  // namespace engine
