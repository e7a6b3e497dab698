/*
 * Puts images onto a canvas through the browser's 2D context. A canvas-backed image is drawn from
 * its own canvas, while an image with pixels is converted into a canvas kept in Module.mb.uploads
 * under the image id and drawn from there on later calls. Each such draw stamps the entry with the
 * current frame number, which endFrame advances before it drops entries left unused for too long.
 */
#include "engine/render/web_compositor.h"

#include <emscripten.h>

#include <cmath>

#include "engine/render/web_canvas.h"

EM_JS(void, mb_compose, (uintptr_t target, uintptr_t source, double a, double b, double c,
                         double d, double e, double f, double alpha, int smooth), {
    var mb = Module.mb;
    var dst = mb.canvasOf(target);
    var src = mb.canvases.get(source);
    if (!dst || !src || !src.width || !src.height) return;
    var x = dst.mbCtx;
    x.setTransform(a, b, c, d, e, f);
    x.globalAlpha = alpha;
    x.imageSmoothingEnabled = !!smooth;
    x.drawImage(src, 0, 0);
});

// Premultiplied ARGB words become straight RGBA bytes for the canvas.
EM_JS(void, mb_compose_pixels, (uintptr_t target, double id, const uint32_t* px, int w, int h,
                                double a, double b, double c, double d, double e, double f,
                                double alpha, int smooth), {
    var mb = Module.mb;
    var dst = mb.canvasOf(target);
    if (!dst || w <= 0 || h <= 0) return;
    var up = mb.uploads.get(id);
    if (!up) {
        // Runs only when the id has no upload yet; later draws with that id reuse the canvas and
        // don't look at px.
        var cv = mb.newCanvas(w, h);
        var data = cv.mbCtx.createImageData(w, h);
        var out = data.data;
        var base = px >> 2;
        for (var i = 0; i < w * h; i++) {
            var p = HEAPU32[base + i];
            var al = p >>> 24;
            var o = i * 4;
            if (al === 0) { out[o] = out[o + 1] = out[o + 2] = out[o + 3] = 0; continue; }
            // Undoes the premultiplication: red 64 at alpha 128 gives 64 * 255 / 128 = 127.5,
            // rounded to 128. The cap holds a colour that exceeds its alpha to 255.
            out[o] = Math.min(255, Math.round(((p >>> 16) & 255) * 255 / al));
            out[o + 1] = Math.min(255, Math.round(((p >>> 8) & 255) * 255 / al));
            out[o + 2] = Math.min(255, Math.round((p & 255) * 255 / al));
            out[o + 3] = al;
        }
        cv.mbCtx.putImageData(data, 0, 0);
        up = { canvas: cv, used: 0 };
        mb.uploads.set(id, up);
    }
    up.used = mb.frame;
    var x = dst.mbCtx;
    x.setTransform(a, b, c, d, e, f);
    x.globalAlpha = alpha;
    x.imageSmoothingEnabled = !!smooth;
    x.drawImage(up.canvas, 0, 0);
});

EM_JS(void, mb_sweep_uploads, (int keep), {
    var mb = Module.mb;
    mb.frame++;
    mb.uploads.forEach(function(up, id) {
        // With keep at 120, an entry last used in frame 10 stays through frame 130 and goes in
        // frame 131.
        if (mb.frame - up.used > keep) {
            // Zero width lets the browser release the canvas memory without waiting for garbage
            // collection.
            up.canvas.width = 0;
            mb.uploads.delete(id);
        }
    });
});

namespace engine {

WebCompositor::WebCompositor(uintptr_t target) : target_(target) { web::initCanvases(); }

void WebCompositor::drawImage(const Image& img, const Matrix& m, double alpha) {
    if (img.width <= 0 || img.height <= 0 || alpha <= 0 || !m.invertible()) return;
    constexpr double eps = 1e-6;
    bool axisAligned = std::abs(m.b) < eps && std::abs(m.c) < eps;
    // A mirrored image (scale -1) fails this test, so it keeps its exact position and is smoothed.
    bool unitScale = axisAligned && std::abs(m.a - 1) < eps && std::abs(m.d - 1) < eps;
    Matrix t = m;
    if (unitScale) {
        // A raster made at its drawn size goes on whole pixels: no blur.
        t = Matrix::translate(std::round(m.tx), std::round(m.ty));
    }
    // The canvas ignores a globalAlpha above 1 and would keep the value of an earlier draw.
    double a = std::min(alpha, 1.0);
    if (web::canvasBacked(img)) {
        mb_compose(target_, web::canvasKey(img), t.a, t.b, t.c, t.d, t.tx, t.ty, a, !unitScale);
    } else if (img.pixels.size() >= size_t(img.width) * img.height) {
        mb_compose_pixels(target_, double(img.id), img.pixels.data(), img.width, img.height, t.a,
                          t.b, t.c, t.d, t.tx, t.ty, a, !unitScale);
    }
}

void WebCompositor::endFrame(int keepFrames) { mb_sweep_uploads(keepFrames); }

}  // namespace engine
