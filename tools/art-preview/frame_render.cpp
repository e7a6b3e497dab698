#include "tools/art-preview/frame_render.h"

#include <cmath>
#include <cstdio>

#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "engine/render/cairo_backend.h"

namespace preview {

namespace {

// Steps a fresh instance from frame 1 to each wanted frame, calling `at` on those.
template <class F>
void walk(const std::string& symbol, const std::vector<int>& frames, F at) {
    engine::Stage stage;
    auto* clip = stage.add(engine::art().make(symbol));
    clip->gotoAndStop(1);
    size_t next = 0;
    for (int f = 1; next < frames.size(); ++f) {
        if (f > 1) {
            stage.tick();          // inner clips play on
            clip->gotoAndStop(f);  // the symbol itself goes frame by frame, stops or not
        }
        if (frames[next] == f) {
            at(*clip, f);
            ++next;
        }
    }
}

void fillBackground(engine::Image& img, const std::string& bg, double scale) {
    if (bg == "none") return;  // transparent, for icons
    if (bg != "checker") {
        unsigned v = 0xFFFFFF;
        if (bg.size() == 7 && bg[0] == '#') v = unsigned(std::stoul(bg.substr(1), nullptr, 16));
        std::fill(img.pixels.begin(), img.pixels.end(), 0xFF000000u | v);
        return;
    }
    // A light checker: white shapes (bubbles, highlights) still show their edges.
    int cell = std::max(4, int(std::lround(10 * scale)));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.pixels[size_t(y) * img.width + x] =
                ((x / cell + y / cell) % 2) ? 0xFFEDEDEDu : 0xFFFFFFFFu;
}

}  // namespace

std::vector<FramePicture> renderFrames(const Options& o, const std::vector<int>& frames) {
    engine::Rect area{0, 0, 800, 480};
    if (!o.stageView) {
        engine::Rect b;
        walk(o.symbol, frames, [&](engine::Clip& c, int) { b = b.united(c.boundsIn(nullptr)); });
        if (b.empty()) b = {-50, -50, 100, 100};
        area = {std::floor(b.x) - 8, std::floor(b.y) - 8, std::ceil(b.w) + 16, std::ceil(b.h) + 16};
    }
    // A runaway symbol (a child far off) must not ask for gigabytes.
    double side = std::max(area.w, area.h) * o.scale;
    double scale = side > 8192 ? o.scale * 8192 / side : o.scale;
    if (scale != o.scale)
        std::fprintf(stderr, "art-preview: %s spans %.0f x %.0f; drawn at scale %.3g\n",
                     o.symbol.c_str(), area.w, area.h, scale);
    int w = std::max(1, int(std::ceil(area.w * scale)));
    int h = std::max(1, int(std::ceil(area.h * scale)));
    engine::Matrix base = engine::Matrix::scale(scale, scale) *
                          engine::Matrix::translate(-area.x, -area.y);
    std::vector<FramePicture> out;
    walk(o.symbol, frames, [&](engine::Clip& c, int f) {
        auto img = std::make_shared<engine::Image>(w, h, 0);
        fillBackground(*img, o.background, scale);
        {
            engine::DirectCairoPainter p(*img);
            engine::paintTree(c, p, base);
        }
        out.push_back({f, c.currentFrameLabel(), img});
    });
    return out;
}

}  // namespace preview
