// mossbury in the browser: the desktop's start-up on the page. Loads the art, shows the
// preloader; start loads the game module, which is linked in and found by its file name.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/web_app.h"
#include "engine/platform/web_module_loader.h"
#include "host/GameModule.h"
#include "host/MainClass.h"
#include "host/game_art.h"
#include "tools/play/target_path.h"

namespace {

engine::WeakRef<MainClass> host;

}  // namespace

EM_JS(void, mbw_install, (), {
    var api = window.mossbury || (window.mossbury = {});
    api.state = function() {
        var p = Module['_mossbury_state_json']();
        return p ? JSON.parse(UTF8ToString(p)) : null;
    };
    api.picked = function(x, y) {
        var p = Module['_mossbury_picked'](x, y);
        return p ? UTF8ToString(p) : null;
    };
    api.startArmed = function() { return Module['_mossbury_start_armed']() !== 0; };
    // QA: one decision of the level's bot, as the driver's autoplay; false once no level plays.
    api.botStep = function() { return Module['_mossbury_bot_step']() !== 0; };
});

// QA: where a press on a named instance lands, found as the driver finds its targets.
EM_JS(void, mbw_install_locate, (), {
    window.mossbury.locate = function(path) {
        var n = lengthBytesUTF8(path) + 1;
        var p = _malloc(n);
        var out = _malloc(16);
        stringToUTF8(path, p, n);
        var ok = Module['_mossbury_locate'](p, out);
        var r = ok ? { x: HEAPF64[out >> 3], y: HEAPF64[(out >> 3) + 1] } : null;
        _free(p);
        _free(out);
        return r;
    };
});

EM_JS(int, mbw_timed, (), {
    return new URLSearchParams(location.search).get('timed') === '1' ? 1 : 0;
});

// ?level=N (QA, as the driver's --level): the menu's Play leads to level N.
EM_JS(int, mbw_level, (), {
    var n = parseInt(new URLSearchParams(location.search).get('level'), 10);
    return n >= 1 && n <= 4 ? n : 0;
});

// ?voices=0: the lines are shown but not spoken.
EM_JS(int, mbw_voices, (), {
    return new URLSearchParams(location.search).get('voices') === '0' ? 0 : 1;
});

// Whether a file of the page's file system is still on its way (see loader.js).
EM_JS(int, mbw_pending, (const char* path), {
    return Module.mbPendingFiles.has(UTF8ToString(path)) ? 1 : 0;
});

// Fetches a file still on its way at once (a file needed now).
EM_JS(int, mbw_fetch_now, (const char* path), {
    return Module.mbFetchNow(UTF8ToString(path)) ? 1 : 0;
});

// Fetches at once the data files still on their way that the game module reads as it starts
// (the links, the voice lines: every one but the art and the sounds). Returns the first that
// cannot be had, or null.
EM_JS(char*, mbw_bring_data, (), {
    var missing = null;
    Module.mbPendingFiles.forEach(function(bytes, path) {
        if (missing || !/[.]json$/.test(path) || path.indexOf('/mossbury/art/') === 0) return;
        if (!Module.mbFetchNow(path)) missing = path;
    });
    if (!missing) return 0;
    var n = lengthBytesUTF8(missing) + 1;
    var p = _malloc(n);
    stringToUTF8(missing, p, n);
    return p;
});

EM_JS(void, mbw_fail, (const char* message), {
    var text = UTF8ToString(message);
    var box = document.getElementById('message');
    if (box) box.textContent = text;
    document.documentElement.classList.add('failed');
});

extern "C" {

// The driver's `state` as one JSON text; null until the game module's root exists.
EMSCRIPTEN_KEEPALIVE const char* mossbury_state_json() {
    static std::string last;
    MainClass* h = host.get();
    GameProbe* probe = h ? h->probe() : nullptr;
    if (!probe) return nullptr;
    last = probe->stateJson();
    return last.c_str();
}

// The object a press at a stage point would target, as a dotted path from the stage.
EMSCRIPTEN_KEEPALIVE const char* mossbury_picked(double x, double y) {
    static std::string path;
    engine::Stage* stage = engine::webStage();
    engine::DisplayObject* o = stage ? stage->pick(x, y) : nullptr;
    if (!o) return nullptr;
    path.clear();
    for (auto* p = o; p && p != stage; p = p->parent())
        path = p->name + (path.empty() ? "" : "." + path);
    return path.c_str();
}

EMSCRIPTEN_KEEPALIVE int mossbury_bot_step() {
    MainClass* h = host.get();
    GameProbe* probe = h ? h->probe() : nullptr;
    return probe && probe->autoplayStep() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int mossbury_start_armed() {
    MainClass* h = host.get();
    return h && h->startArmed() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int mossbury_locate(const char* path, double* out) {
    engine::Stage* stage = engine::webStage();
    if (!stage || !path) return 0;
    std::string error;
    auto target = play::resolveTarget(*stage, path, error);
    if (!target) return 0;
    out[0] = target->point.x;
    out[1] = target->point.y;
    return 1;
}

}

namespace {

void failArt(const std::string& error) {
    std::fprintf(stderr, "mossbury: %s\n", error.c_str());
    mbw_fail(error.c_str());
    emscripten_cancel_main_loop();
}

// The rest of the art, after the first frame: the next file once it has arrived, half of
// it (reading or adding) a call.
bool addLaterArt() {
    std::string next = nextGameArt(), error;
    if (next.empty()) return false;
    if (mbw_pending(next.c_str())) return true;
    if (!gameArtStep(error)) {
        failArt(error);
        return false;
    }
    return !nextGameArt().empty();
}

// The game module needs all the art and its data files: what has not been added yet is added
// now, fetched first if it is still on its way.
GameModuleRegistry* webGameModule() {
    std::string error;
    for (std::string next; !(next = nextGameArt()).empty();) {
        if (mbw_pending(next.c_str()) && !mbw_fetch_now(next.c_str())) {
            failArt(next + ": cannot be fetched");
            return nullptr;
        }
        if (!gameArtStep(error)) {
            failArt(error);
            return nullptr;
        }
    }
    if (char* missing = mbw_bring_data()) {
        failArt(std::string(missing) + ": cannot be fetched");
        std::free(missing);
        return nullptr;
    }
    return mossbury_module();
}

}  // namespace

int main() {
    engine::registerLinkedModule("libMossbury.so",
                                 {{"mossbury_module", reinterpret_cast<void*>(&webGameModule)}});
    mbw_install();
    mbw_install_locate();
    // The preloader's art first; the rest follows the first frame.
    std::string error;
    if (!loadGameArtFirstOnly(error)) {
        std::fprintf(stderr, "mossbury: %s\n", error.c_str());
        mbw_fail(error.c_str());
        return 2;
    }
    bool timed = mbw_timed() != 0;
    bool voices = mbw_voices() != 0;
    int level = mbw_level();
    engine::WebAppOptions opts;
    opts.between = addLaterArt;
    engine::runWebApp(opts, [timed, voices, level](engine::Stage& stage) {
        auto h = std::make_unique<MainClass>();
        if (timed) h->configureModule("timed", "1");
        if (!voices) h->configureModule("voices", "0");
        if (level) h->configureModule("level", std::to_string(level));
        host = engine::WeakRef<MainClass>(h.get());
        stage.addChild(std::move(h));
    });
    return 0;
}
