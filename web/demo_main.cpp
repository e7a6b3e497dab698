// The engine alone in the browser: the sample art's Demo symbol, played on the page.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/app/runtime.h"
#include "engine/app/web_app.h"
#include "engine/art/art_library.h"

// ?frame=N shows the symbol's frame N as made, never ticked (to compare with the desktop's).
EM_JS(int, mbd_frame, (), {
    var f = parseInt(new URLSearchParams(location.search).get('frame'), 10);
    return f > 0 ? f : 0;
});

int main() {
    const std::string root = "/mossbury/art";
    try {
        engine::art().loadFile(root + "/palette.json");
        engine::art().loadFile(root + "/samples/demo.json");
    } catch (const engine::ArtError& e) {
        std::fprintf(stderr, "mossbury-demo: %s\n", e.what());
        return 2;
    }
    if (!engine::art().has("Demo")) {
        std::fprintf(stderr, "mossbury-demo: %s/samples/demo.json has no symbol \"Demo\"\n", root.c_str());
        return 2;
    }
    int frame = mbd_frame();
    engine::WebAppOptions opts;
    opts.ticking = frame == 0;
    engine::runWebApp(opts, [frame](engine::Stage& stage) {
        auto clip = engine::art().make("Demo");
        clip->name = "Demo";
        if (frame > 0) clip->gotoAndStop(frame);
        stage.addChild(std::move(clip));
        stage.addEventListener(engine::EventType::KeyDown, [](engine::Event& e) {
            if (e.key == engine::Key::Back) engine::services().exitApp();
        });
    });
    return 0;
}
