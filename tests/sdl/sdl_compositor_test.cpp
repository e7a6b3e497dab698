#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/sdl_compositor.h"

namespace {

// Where SDL_RenderCopyEx puts an image pixel for a placement (pivot at the top-left).
engine::Point sdlMaps(const engine::SdlPlacement& p, int w, int h, double u, double v) {
    double lx = u * p.w / w, ly = (p.flipV ? h - v : v) * p.h / h;
    double r = p.angle * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    return {p.x + cs * lx - sn * ly, p.y + sn * lx + cs * ly};
}

}  // namespace

TEST(SdlPlacement, ReproducesTheImageTransform) {
    using engine::Matrix;
    struct Case {
        const char* what;
        Matrix m;
    } cases[] = {
        {"identity", Matrix{}},
        {"moved and scaled", Matrix::compose(120, 40, 2, 0.5, 0)},
        {"turned", Matrix::compose(300, 200, 1.5, 1.5, 30)},
        {"upside down", Matrix::compose(300, 200, 1, 1, 180)},
        {"mirrored left-right", Matrix::compose(400, 100, -1, 1, 0)},
        {"mirrored top-bottom", Matrix::compose(400, 100, 1, -1, 0)},
        {"mirrored and turned", Matrix::compose(50, 60, -2, 1, 75)},
        {"window stretch of a turned image", Matrix::scale(1.5, 1.5) * Matrix::compose(10, 20, 1, 1, -40)},
    };
    const int w = 64, h = 32;
    for (const auto& c : cases) {
        auto p = engine::placementFor(c.m, w, h);
        for (auto [u, v] : {std::pair{0.0, 0.0}, {64.0, 0.0}, {0.0, 32.0}, {64.0, 32.0}, {10.0, 20.0}}) {
            engine::Point want = c.m.apply({u, v}), got = sdlMaps(p, w, h, u, v);
            EXPECT_NEAR(got.x, want.x, 1e-9) << c.what << " at " << u << "," << v;
            EXPECT_NEAR(got.y, want.y, 1e-9) << c.what << " at " << u << "," << v;
        }
    }
}
