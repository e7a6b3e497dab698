#include "engine/app/web_app.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "engine/app/runtime.h"
#include "engine/app/tick_clock.h"
#include "engine/app/web_input.h"
#include "engine/app/web_services.h"
#include "engine/render/composing_painter.h"
#include "engine/render/painter.h"
#include "engine/render/web_canvas.h"
#include "engine/render/web_compositor.h"
#include "engine/sound/web_sound_output.h"

// The page side: the canvas, its events, the frame's clearing, the cursor and the end.
EM_JS(int, mbp_init, (const char* canvasId), {
    var mb = Module.mb;
    var cv = document.getElementById(UTF8ToString(canvasId));
    if (!cv) return 0;
    cv.mbCtx = cv.getContext('2d', { alpha: false });
    mb.page = cv;
    cv.style.touchAction = 'none';
    var api = window.mossbury || (window.mossbury = {});
    api.presses = 0;
    var where = function(e) {
        var r = cv.getBoundingClientRect();
        return [r.width > 0 ? (e.clientX - r.left) / r.width : 0,
                r.height > 0 ? (e.clientY - r.top) / r.height : 0];
    };
    var send = function(kind, e, touch) {
        var p = where(e);
        Module['_mossbury_web_pointer'](kind, p[0], p[1], touch ? 1 : 0);
    };
    /* Full screen and the landscape lock are offered once, on the first touch. */
    var offered = false;
    var offer = function() {
        if (offered) return;
        offered = true;
        var d = document.documentElement;
        if (!d.requestFullscreen || document.fullscreenElement) return;
        try {
            d.requestFullscreen().then(function() {
                if (screen.orientation && screen.orientation.lock)
                    screen.orientation.lock('landscape').catch(function() {});
            }).catch(function() {});
        } catch (e) {}
    };
    var active = null;
    if (window.PointerEvent) {
        cv.addEventListener('pointerdown', function(e) {
            e.preventDefault();
            if (!e.isPrimary || active !== null) return;
            if (e.pointerType === 'mouse' && e.button !== 0) return;
            active = e.pointerId;
            try { cv.setPointerCapture(e.pointerId); } catch (x) {}
            if (e.pointerType !== 'mouse') offer();
            send(0, e, e.pointerType !== 'mouse');
        });
        cv.addEventListener('pointermove', function(e) {
            if (active === null ? e.pointerType !== 'mouse' : e.pointerId !== active) return;
            send(1, e, e.pointerType !== 'mouse');
        });
        var end = function(e) {
            if (e.pointerId !== active) return;
            active = null;
            send(2, e, e.pointerType !== 'mouse');
        };
        cv.addEventListener('pointerup', end);
        cv.addEventListener('pointercancel', end);
    } else {
        /* Older browsers: touches, and the mouse unless it is a touch's echo. */
        var lastTouch = -1e9;
        var fromTouch = function(e) { return e.changedTouches[0]; };
        cv.addEventListener('touchstart', function(e) {
            lastTouch = performance.now();
            if (active !== null) return;
            var t = fromTouch(e);
            active = t.identifier;
            offer();
            send(0, t, true);
        }, { passive: false });
        cv.addEventListener('touchmove', function(e) {
            for (var i = 0; i < e.changedTouches.length; i++)
                if (e.changedTouches[i].identifier === active) send(1, e.changedTouches[i], true);
        }, { passive: false });
        var tend = function(e) {
            lastTouch = performance.now();
            for (var i = 0; i < e.changedTouches.length; i++)
                if (e.changedTouches[i].identifier === active) {
                    active = null;
                    send(2, e.changedTouches[i], true);
                }
        };
        cv.addEventListener('touchend', tend, { passive: false });
        cv.addEventListener('touchcancel', tend, { passive: false });
        var echo = function() { return performance.now() - lastTouch < 1000; };
        cv.addEventListener('mousedown', function(e) {
            if (echo() || e.button !== 0 || active !== null) return;
            active = 'mouse';
            send(0, e, false);
        });
        window.addEventListener('mousemove', function(e) {
            if (echo() || (active !== null && active !== 'mouse')) return;
            send(1, e, false);
        });
        window.addEventListener('mouseup', function(e) {
            if (active !== 'mouse') return;
            active = null;
            send(2, e, false);
        });
    }
    /* No scrolling, zooming, text selection or made-up mouse events from a touch. */
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(t) {
        cv.addEventListener(t, function(e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
    });
    cv.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('keydown', function(e) {
        if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
            e.preventDefault();
            if (!e.repeat) Module['_mossbury_web_back']();
        }
    });
    document.addEventListener('visibilitychange', function() {
        Module['_mossbury_web_visible'](document.hidden ? 0 : 1);
    });
    return 1;
});

// Sizes the canvas to the page in device pixels; out: width, height. Returns 1 if the size
// changed (which also empties the canvas).
EM_JS(int, mbp_fit, (int* out), {
    var cv = Module.mb.page;
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(cv.clientWidth * dpr));
    var h = Math.max(1, Math.round(cv.clientHeight * dpr));
    var changed = cv.width !== w || cv.height !== h;
    if (changed) {
        cv.width = w;
        cv.height = h;
    }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    return changed ? 1 : 0;
});

EM_JS(void, mbp_clear, (), {
    var cv = Module.mb.page;
    var x = cv.mbCtx;
    x.setTransform(1, 0, 0, 1, 0, 0);
    x.globalAlpha = 1;
    x.fillStyle = '#ffffff';
    x.fillRect(0, 0, cv.width, cv.height);
});

EM_JS(void, mbp_frame_end, (int presses), {
    var api = window.mossbury;
    api.presses = presses;
    if (!api.firstFrameMs) {
        api.firstFrameMs = performance.now();
        document.documentElement.classList.add('running');
        if (Module.onFirstFrame) Module.onFirstFrame();
    }
});

// 0: arrow, 1: hand, 2: hidden.
EM_JS(void, mbp_cursor, (int kind), {
    var cv = Module.mb.page;
    var c = kind === 1 ? 'pointer' : kind === 2 ? 'none' : 'default';
    if (cv.style.cursor !== c) cv.style.cursor = c;
});

EM_JS(void, mbp_bye, (), {
    window.mossbury.exited = true;
    document.documentElement.classList.add('bye');
});

namespace engine {

namespace {

struct Loop {
    explicit Loop(const WebAppOptions& o) : opts(o), input(stage), clock(o.tickRate, 1000000) {
        stage.setTickRate(o.tickRate);
    }

    WebAppOptions opts;
    WebSoundOutput sound;
    WebServices services;
    WebCompositor compositor;
    RasterCache rasters;
    Stage stage;
    WebInput input;
    TickClock clock;
    double last = -1;  // ms
    bool active = true, done = false;
    // Nothing changes the picture but a tick, an input or the canvas's size: frames without
    // any of them are not drawn again (the page keeps the last one).
    bool dirty = true;
    bool drawn = false;  // the first frame is up
    // Frames drawn since `between` last ran, in a row, and whether the last frame drew.
    static constexpr int kDrawnInRowMax = 4;
    int drawnInRow = 0;
    bool afterDrawn = false;
    // Until the page reports a pointer, none is over the stage: the stage's pointer is only
    // where it starts, so nothing is picked there (a pick before the first frame only delays it).
    bool pointerSeen = false;

    void setActive(bool on) {
        if (on == active) return;
        active = on;
        if (on) {
            stage.activate();
            sound.pauseAll(false);
        } else {
            input.releaseAll();
            sound.pauseAll(true);
            stage.deactivate();
        }
        clock.reset();
        last = -1;
        dirty = true;
    }

    Point toStage(double x, double y) const {
        return {x * stage.width(), y * stage.height()};
    }

    void updateCursor() {
        bool show = services.pointerShown() && stage.systemPointerVisible;
        mbp_cursor(!show ? 2 : pointerSeen && stage.pointerOverButton() ? 1 : 0);
    }

    // `ticked`: the game moved on since the last frame drawn.
    void draw(const int size[2], bool ticked) {
        mbp_clear();
        double sx = double(size[0]) / stage.width(), sy = double(size[1]) / stage.height();
        // Rasters follow the canvas's scale so they stay sharp at any size.
        rasters.setWindowScale(std::max(sx, sy));
        if (!ticked) rasters.sameMoment();
        ComposingPainter painter(rasters, compositor, Rect{0, 0, double(size[0]), double(size[1])});
        paintTree(stage, painter, Matrix::scale(sx, sy));
        rasters.endFrame();
        compositor.endFrame();
        mbp_frame_end(input.presses());
    }

    void finish() {
        done = true;
        sound.stopAll();
        emscripten_cancel_main_loop();
        mbp_bye();
    }

    void frame() {
        if (done) return;
        if (services.exited()) return finish();
        input.flushMove();
        double now = emscripten_get_now();
        if (last < 0) last = now;
        int due = active && opts.ticking ? clock.advance(uint64_t((now - last) * 1000)) : 0;
        last = now;
        for (int i = 0; i < due && !services.exited(); ++i) stage.tick();
        if (services.exited()) return finish();
        updateCursor();
        int size[2] = {1, 1};
        if (mbp_fit(size) || due > 0) dirty = true;
        const bool drew = dirty;
        if (dirty) {
            dirty = false;
            draw(size, due > 0);
            drawn = true;
        }
        // Between frames: in the one after a drawn frame, which the page shows by then, the
        // next tick most of a tick away; if every frame draws (a slow device), after the
        // drawing of every few.
        if (!drawn || !opts.between) return;
        if (drew) {
            afterDrawn = true;
            if (++drawnInRow < kDrawnInRowMax) return;
        } else if (!afterDrawn) {
            return;
        }
        afterDrawn = false;
        drawnInRow = 0;
        if (!opts.between()) opts.between = nullptr;
    }
};

Loop* theLoop = nullptr;

}  // namespace

Stage* webStage() { return theLoop ? &theLoop->stage : nullptr; }

void runWebApp(const WebAppOptions& opts, const std::function<void(Stage&)>& setup) {
    web::initCanvases();
    // Lives as long as the page.
    theLoop = new Loop(opts);
    if (!mbp_init(opts.canvasId.c_str())) {
        EM_ASM({ console.error('mossbury: the page has no canvas #' + UTF8ToString($0)); },
               opts.canvasId.c_str());
        return;
    }
    setSoundOutput(&theLoop->sound);
    setServices(&theLoop->services);
    if (setup) setup(theLoop->stage);
    emscripten_set_main_loop_arg([](void* l) { static_cast<Loop*>(l)->frame(); }, theLoop, 0, 0);
}

}  // namespace engine

using engine::WebInput;

extern "C" {

EMSCRIPTEN_KEEPALIVE void mossbury_web_pointer(int kind, double x, double y, int touch) {
    if (!engine::theLoop || engine::theLoop->done || !engine::theLoop->active) return;
    auto& l = *engine::theLoop;
    auto src = touch ? WebInput::Source::Touch : WebInput::Source::Mouse;
    engine::Point p = l.toStage(x, y);
    l.dirty = true;
    l.pointerSeen = true;
    if (kind == 0) l.input.down(src, p);
    else if (kind == 1) l.input.move(src, p);
    else l.input.up(src, p);
}

EMSCRIPTEN_KEEPALIVE void mossbury_web_back() {
    if (!engine::theLoop || engine::theLoop->done) return;
    engine::theLoop->dirty = true;
    engine::theLoop->input.back();
}

EMSCRIPTEN_KEEPALIVE void mossbury_web_visible(int visible) {
    if (engine::theLoop && !engine::theLoop->done) engine::theLoop->setActive(visible != 0);
}

}
