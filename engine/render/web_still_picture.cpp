// Still pictures in the browser: a subtree composed onto a canvas of its own.
#include <emscripten.h>

#include "engine/display/display_object.h"
#include "engine/render/cairo_backend.h"  // declares stillPicture / drawInto; no cairo in it
#include "engine/render/composing_painter.h"
#include "engine/render/web_canvas.h"
#include "engine/render/web_compositor.h"

// Copies an image's own pixels (premultiplied ARGB) into the canvas of `key`, or back.
EM_JS(void, mb_pixels_to_canvas, (uintptr_t key, const uint32_t* px, int w, int h), {
    var cv = Module.mb.canvases.get(key);
    if (!cv) return;
    var data = cv.mbCtx.createImageData(w, h);
    var out = data.data;
    var base = px >> 2;
    for (var i = 0; i < w * h; i++) {
        var p = HEAPU32[base + i];
        var al = p >>> 24;
        var o = i * 4;
        if (al === 0) continue;
        out[o] = Math.min(255, Math.round(((p >>> 16) & 255) * 255 / al));
        out[o + 1] = Math.min(255, Math.round(((p >>> 8) & 255) * 255 / al));
        out[o + 2] = Math.min(255, Math.round((p & 255) * 255 / al));
        out[o + 3] = al;
    }
    cv.mbCtx.putImageData(data, 0, 0);
});
EM_JS(void, mb_canvas_to_pixels, (uintptr_t key, uint32_t* px, int w, int h), {
    var cv = Module.mb.canvases.get(key);
    if (!cv) return;
    var d = cv.mbCtx.getImageData(0, 0, w, h).data;
    var base = px >> 2;
    for (var i = 0; i < w * h; i++) {
        var o = i * 4;
        var al = d[o + 3];
        var r = Math.round(d[o] * al / 255), g = Math.round(d[o + 1] * al / 255);
        var b = Math.round(d[o + 2] * al / 255);
        HEAPU32[base + i] = ((al << 24) | (r << 16) | (g << 8) | b) >>> 0;
    }
});

namespace engine {

namespace {

void composeInto(uintptr_t key, int w, int h, const DisplayObject& subtree) {
    RasterCache rasters;  // a still picture is taken once: its rasters go with it
    rasters.setWindowScale(std::max(w / 800.0, h / 480.0));
    WebCompositor out(key);
    ComposingPainter p(rasters, out);
    paintAtStagePosition(subtree, p, Matrix::scale(w / 800.0, h / 480.0));
}

}  // namespace

std::shared_ptr<Image> stillPicture(const DisplayObject& subtree, int width, int height) {
    auto img = web::makeCanvasImage(width, height, true);
    drawInto(*img, subtree);
    return img;
}

void drawInto(Image& target, const DisplayObject& subtree) {
    if (target.width <= 0 || target.height <= 0) return;
    if (web::canvasBacked(target)) {
        composeInto(web::canvasKey(target), target.width, target.height, subtree);
        return;
    }
    if (target.pixels.size() < size_t(target.width) * target.height) return;
    // An image with its own pixels: drawn over on a scratch canvas, then read back.
    auto scratch = web::makeCanvasImage(target.width, target.height);
    uintptr_t key = web::canvasKey(*scratch);
    mb_pixels_to_canvas(key, target.pixels.data(), target.width, target.height);
    composeInto(key, target.width, target.height, subtree);
    mb_canvas_to_pixels(key, target.pixels.data(), target.width, target.height);
    target.touch();
}

}  // namespace engine
