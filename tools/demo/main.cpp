// mossbury-demo: the engine in a window, playing one symbol of the art files.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/runtime.h"
#include "engine/app/sdl_app.h"
#include "engine/art/art_library.h"
#include "engine/display/shape.h"
#include "tools/demo/fallback_scene.h"

namespace {

const char* kUsage =
    "usage: mossbury-demo [--art FILE|FOLDER]... [--symbol NAME] [--size WxH]\n"
    "                     [--frames N --screenshot FILE]\n";

struct Args {
    std::vector<std::string> art;
    std::string symbol = "Demo";
    engine::SdlAppOptions app;
};

bool parse(int argc, char** argv, Args& a, std::string& err) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                err = k + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (k == "--art" && (v = value())) a.art.push_back(v);
        else if (k == "--symbol" && (v = value())) a.symbol = v;
        else if (k == "--frames" && (v = value())) a.app.maxFrames = std::atoi(v);
        else if (k == "--screenshot" && (v = value())) a.app.screenshotPath = v;
        else if (k == "--size" && (v = value())) {
            if (std::sscanf(v, "%dx%d", &a.app.windowWidth, &a.app.windowHeight) != 2 ||
                a.app.windowWidth <= 0 || a.app.windowHeight <= 0)
                err = "--size wants WIDTHxHEIGHT, not " + std::string(v);
        }
        else if (err.empty()) err = "unknown option " + k;
        if (!err.empty()) return false;
    }
    if (!a.app.screenshotPath.empty() && a.app.maxFrames <= 0) a.app.maxFrames = 1;
    return true;
}

// Loads the art; an error text, empty on success.
std::string loadArt(const std::vector<std::string>& files) {
    try {
        for (const auto& f : files) {
            if (std::filesystem::is_directory(f))
                engine::art().loadFolder(f);
            else
                engine::art().loadFile(f);
        }
    } catch (const engine::ArtError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    std::string err;
    if (!parse(argc, argv, a, err)) {
        std::fprintf(stderr, "mossbury-demo: %s\n%s", err.c_str(), kUsage);
        return 2;
    }
    bool chosen = !a.art.empty();
    if (!chosen) {
        std::string root = MOSSBURY_SOURCE_DIR;
        a.art = {root + "/art/palette.json", root + "/art/samples/demo.json"};
    }
    err = loadArt(a.art);
    bool haveSymbol = err.empty() && engine::art().has(a.symbol);
    if (chosen && !haveSymbol) {
        if (err.empty()) err = "no symbol \"" + a.symbol + "\" in the art files given";
        std::fprintf(stderr, "mossbury-demo: %s\n", err.c_str());
        return 2;
    }
    if (!haveSymbol)
        std::fprintf(stderr, "mossbury-demo: sample art not usable (%s); showing the built-in scene\n",
                     err.empty() ? ("no symbol " + a.symbol).c_str() : err.c_str());

    a.app.title = "Mossbury demo";
    return engine::runSdlApp(a.app, [&](engine::Stage& stage) {
        if (haveSymbol) {
            auto clip = engine::art().make(a.symbol);
            clip->name = a.symbol;
            stage.addChild(std::move(clip));
        } else {
            demo::buildFallbackScene(stage);
        }
        // The back key leaves the demo.
        stage.addEventListener(engine::EventType::KeyDown, [](engine::Event& e) {
            if (e.key == engine::Key::Back) engine::services().exitApp();
        });
    });
}
