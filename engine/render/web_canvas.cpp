#include "engine/render/web_canvas.h"

#include <emscripten.h>

// The JS side of the canvas backend. Module.mb holds every canvas: rasters and still
// pictures by the address of their Image, uploaded pixel images by image id, and the page.
// Everything here is on one line once compiled, so statements end with semicolons.
EM_JS(void, mb_init_canvases, (), {
    if (Module.mb) return;
    var mb = {
        canvases: new Map(),
        uploads: new Map(),
        frame: 0,
        page: null,
        ctx: null,
        stack: []
    };
    mb.newCanvas = function(w, h) {
        var c;
        if (typeof OffscreenCanvas !== 'undefined') {
            c = new OffscreenCanvas(w, h);
        } else {
            c = document.createElement('canvas');
            c.width = w;
            c.height = h;
        }
        c.mbCtx = c.getContext('2d');
        return c;
    };
    mb.canvasOf = function(key) {
        if (key === 0) return mb.page;
        return mb.canvases.get(key) || null;
    };
    mb.css = function(r, g, b, a) {
        return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
               Math.round(b * 255) + ',' + Math.max(0, Math.min(1, a)) + ')';
    };
    Module.mb = mb;
});

EM_JS(void, mb_canvas_create, (uintptr_t key, int w, int h, int white), {
    var mb = Module.mb;
    var c = mb.newCanvas(w, h);
    if (white) {
        c.mbCtx.fillStyle = '#ffffff';
        c.mbCtx.fillRect(0, 0, w, h);
    }
    mb.canvases.set(key, c);
});

EM_JS(void, mb_canvas_free, (uintptr_t key), {
    var c = Module.mb.canvases.get(key);
    if (!c) return;
    Module.mb.canvases.delete(key);
    // Let the browser drop the backing store now rather than at the next collection.
    c.width = 0;
    c.height = 0;
});

namespace engine::web {

void initCanvases() { mb_init_canvases(); }

std::shared_ptr<Image> makeCanvasImage(int width, int height, bool white) {
    initCanvases();
    auto* img = new Image();
    img->width = width > 0 ? width : 0;
    img->height = height > 0 ? height : 0;
    img->touch();
    if (img->width > 0 && img->height > 0)
        mb_canvas_create(canvasKey(*img), img->width, img->height, white ? 1 : 0);
    return std::shared_ptr<Image>(img, [](Image* p) {
        mb_canvas_free(canvasKey(*p));
        delete p;
    });
}

}  // namespace engine::web
