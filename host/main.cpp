// mossbury: the desktop app. Loads the art, shows the preloader; start loads the game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/app/runtime.h"
#include "engine/app/sdl_app.h"
#include "host/MainClass.h"
#include "host/game_art.h"

namespace {

const char* kUsage = "usage: mossbury [--fullscreen] [--timed] [--no-voices] [--start] [--frames N]\n";

}  // namespace

int main(int argc, char** argv) {
    bool timed = false;
    bool fullScreen = false;
    bool voices = true;
    // For checks and measurements: load the game without waiting for the start button, and
    // stop after N presented frames.
    bool startAtOnce = false;
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timed") == 0) {
            timed = true;
        } else if (std::strcmp(argv[i], "--no-voices") == 0) {
            voices = false;
        } else if (std::strcmp(argv[i], "--fullscreen") == 0) {
            fullScreen = true;
        } else if (std::strcmp(argv[i], "--start") == 0) {
            startAtOnce = true;
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            char* end = nullptr;
            long n = i + 1 < argc ? std::strtol(argv[++i], &end, 10) : 0;
            if (!end || *end || n < 1 || n > 1000000) {
                std::fprintf(stderr, "mossbury: --frames needs a count from 1 to 1000000\n%s", kUsage);
                return 2;
            }
            frames = int(n);
        } else {
            std::fprintf(stderr, "mossbury: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    // The art is read on other threads while the window opens: the preloader's and the
    // menu's before the first frame, the levels' own between the frames after it. Whatever
    // breaks in it ends the app as if it had been read first.
    startGameArt();
    std::string error;
    engine::SdlAppOptions opts;
    opts.betweenFrames = [](bool& done) {
        std::string e;
        return stepGameArt(done, e) ? std::string() : e;
    };
    opts.maxFrames = frames;
    opts.fullScreen = fullScreen;
    opts.processEndsWithApp = true;
    int code = engine::runSdlApp(opts, [&](engine::Stage& stage) {
        if (!awaitFirstArt(error)) return engine::services().exitApp();
        auto made = std::make_unique<MainClass>();
        if (timed) made->configureModule("timed", "1");
        if (!voices) made->configureModule("voices", "0");
        MainClass* host = stage.add(std::move(made));
        if (startAtOnce) host->loadGameModule();
    });
    // Also when the window could not open, or closed before the first frame's end.
    if (error.empty() && awaitFirstArt(error) && code == 0) finishGameArt(error);
    if (!error.empty()) {
        std::fprintf(stderr, "mossbury: %s\n", error.c_str());
        return 2;
    }
    return code;
}
