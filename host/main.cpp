// mossbury: the desktop app. Loads the art, shows the preloader; start loads the game.
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/app/sdl_app.h"
#include "host/MainClass.h"
#include "host/game_art.h"

int main(int argc, char** argv) {
    bool timed = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timed") == 0) {
            timed = true;
        } else {
            std::fprintf(stderr, "mossbury: unknown option %s\nusage: mossbury [--timed]\n", argv[i]);
            return 2;
        }
    }
    std::string error;
    if (!loadGameArt(error)) {
        std::fprintf(stderr, "mossbury: %s\n", error.c_str());
        return 2;
    }
    engine::SdlAppOptions opts;
    return engine::runSdlApp(opts, [timed](engine::Stage& stage) {
        auto host = std::make_unique<MainClass>();
        if (timed) host->configureModule("timed", "1");
        stage.addChild(std::move(host));
    });
}
