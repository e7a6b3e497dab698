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

namespace {

// A software renderer on a memory surface: the compositor's output without a window.
struct Canvas {
    Canvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void fillWhite() {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
    }
    void rgb(int x, int y, int& r, int& g, int& b) {
        SDL_RenderFlush(renderer);
        uint32_t px = static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        r = (px >> 16) & 0xFF;
        g = (px >> 8) & 0xFF;
        b = px & 0xFF;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace

TEST(SdlCompositorOutput, BlendsPremultipliedPixelsAndFadesWithAlpha) {
    Canvas canvas(8, 4);
    ASSERT_TRUE(canvas.renderer) << SDL_GetError();
    engine::SdlCompositor out(canvas.renderer);
    engine::Image img(2, 1);
    img.pixels = {0xFFFF0000u, 0x80008000u};  // opaque red; half-covering green, premultiplied
    img.touch();
    struct Case {
        double alpha;
        int px;
        int r, g, b;
    } cases[] = {
        {1, 0, 255, 0, 0},
        {1, 1, 127, 255, 127},    // half green over white
        {0.5, 0, 255, 128, 128},  // faded red over white
        {0.5, 1, 191, 255, 191},
    };
    for (const auto& c : cases) {
        canvas.fillWhite();
        out.drawImage(img, engine::Matrix::translate(2, 1), c.alpha);
        out.show();
        int r, g, b;
        canvas.rgb(2 + c.px, 1, r, g, b);
        EXPECT_NEAR(r, c.r, 3) << "alpha " << c.alpha << " pixel " << c.px;
        EXPECT_NEAR(g, c.g, 3) << "alpha " << c.alpha << " pixel " << c.px;
        EXPECT_NEAR(b, c.b, 3) << "alpha " << c.alpha << " pixel " << c.px;
    }
}

TEST(SdlCompositorOutput, OneTextureAnImageFreedOnceUnused) {
    Canvas canvas(8, 8);
    ASSERT_TRUE(canvas.renderer) << SDL_GetError();
    engine::SdlCompositor out(canvas.renderer);
    engine::Image kept(2, 2, 0xFF000000u), dropped(2, 2, 0xFFFFFFFFu);
    out.drawImage(kept, {}, 1);
    out.drawImage(kept, engine::Matrix::translate(4, 4), 1);
    out.drawImage(dropped, {}, 1);
    EXPECT_EQ(out.textures(), 2u);
    for (int f = 0; f < 300; ++f) {
        out.drawImage(kept, {}, 1);
        out.endFrame(120);
    }
    EXPECT_EQ(out.textures(), 1u) << "the image no longer drawn lost its texture";
    kept.touch();  // new content: a new texture
    out.drawImage(kept, {}, 1);
    EXPECT_EQ(out.textures(), 2u);
    out.clear();
    EXPECT_EQ(out.textures(), 0u);
}

TEST(SdlCompositorOutput, AFrameLikeTheOneShownNeedNotBeDrawn) {
    Canvas canvas(8, 8);
    ASSERT_TRUE(canvas.renderer) << SDL_GetError();
    engine::SdlCompositor out(canvas.renderer);
    engine::Image a(2, 2, 0xFF000000u), b(2, 2, 0xFFFF0000u);
    auto frame = [&](double ax, double alpha, bool withB) {
        out.drawImage(a, engine::Matrix::translate(ax, 0), alpha);
        if (withB) out.drawImage(b, engine::Matrix::translate(4, 4), 1);
    };
    frame(0, 1, true);
    EXPECT_TRUE(out.changed()) << "nothing shown yet";
    out.show();
    struct Case {
        const char* what;
        double ax, alpha;
        bool withB;
        bool changed;
    } cases[] = {
        {"the same copies", 0, 1, true, false},
        {"moved", 1, 1, true, true},
        {"faded", 0, 0.5, true, true},
        {"one picture fewer", 0, 1, false, true},
    };
    for (const auto& c : cases) {
        frame(c.ax, c.alpha, c.withB);
        EXPECT_EQ(out.changed(), c.changed) << c.what;
        out.skip();
    }
    a.touch();  // new pixels in the same place
    frame(0, 1, true);
    EXPECT_TRUE(out.changed());
    out.skip();
    out.clear();  // textures lost: whatever comes next is drawn
    frame(0, 1, true);
    EXPECT_TRUE(out.changed());
}

TEST(SdlCompositorOutput, CopiesThatCannotShowChangeNothing) {
    Canvas canvas(8, 8);
    ASSERT_TRUE(canvas.renderer) << SDL_GetError();
    engine::SdlCompositor out(canvas.renderer);
    engine::Image mover(2, 2, 0xFF0000FFu), cover(8, 8, 0xFF00FF00u), holed(8, 8, 0xFF00FF00u);
    holed.pixels[63] = 0;  // one clear pixel: what lies beneath shows there
    holed.touch();
    struct Case {
        const char* what;
        double from, to;  // the mover's x on two frames
        const engine::Image* over;
        double overAlpha;
        bool changed;
    } cases[] = {
        {"moved under an opaque picture over all of it", 1, 2, &cover, 1, false},
        {"moved under that picture faded", 1, 2, &cover, 0.5, true},
        {"moved under a picture with a clear pixel", 1, 2, &holed, 1, true},
        {"moved off the target", 20, 30, nullptr, 1, false},
        {"moved onto the target", 20, 6, nullptr, 1, true},
    };
    for (const auto& c : cases) {
        auto frame = [&](double x) {
            out.drawImage(mover, engine::Matrix::translate(x, 3), 1);
            if (c.over) out.drawImage(*c.over, {}, c.overAlpha);
        };
        frame(c.from);
        SDL_SetRenderDrawColor(canvas.renderer, 255, 0, 0, 255);  // stale pixels
        SDL_RenderClear(canvas.renderer);
        out.show();
        frame(c.to);
        EXPECT_EQ(out.changed(), c.changed) << c.what;
        out.show();
        int r, g, b;
        canvas.rgb(0, 0, r, g, b);
        EXPECT_NEAR(r, c.over && c.overAlpha < 1 ? 127 : c.over ? 0 : 255, 2) << c.what << ": nothing stale shows";
        canvas.rgb(7, 7, r, g, b);
        int corner = c.over != &cover ? 255 : c.overAlpha < 1 ? 127 : 0;  // white beneath the clear pixel
        EXPECT_NEAR(r, corner, 2) << c.what << ": the corner";
    }
}

TEST(SdlCompositorOutput, WhereTheTargetKeepsItsPixelsOnlyWhatChangedIsDrawnAgain) {
    // The same frames on a target drawn afresh each time and on one built up part by part.
    Canvas kept(40, 20), fresh(40, 20);
    ASSERT_TRUE(kept.renderer && fresh.renderer) << SDL_GetError();
    engine::SdlCompositor out(kept.renderer), whole(fresh.renderer);
    out.keepFrames(true);
    engine::Image a(4, 4, 0xFFFF0000u), b(6, 3, 0x80008000u), c(3, 3, 0xFF0000FFu);
    struct Frame {
        const char* what;
        double ax, bAlpha, cAngle;
        bool withC;
        int most;  // pixels drawn again, at most
    } frames[] = {
        {"the first frame", 2, 1, 0, true, 800},
        {"a moved", 5, 1, 0, true, 11 * 6},
        {"b faded over a", 5, 0.5, 0, true, 8 * 5},
        {"nothing changed", 5, 0.5, 0, true, 0},
        {"c gone, a moved", 3.5, 0.5, 0, false, 10 * 6 + 5 * 5 + 32 * 32},
        {"c back, turned", 3.5, 0.5, 30, true, 7 * 7},
    };
    for (const auto& f : frames) {
        for (engine::SdlCompositor* o : {&out, &whole}) {
            o->drawImage(a, engine::Matrix::translate(f.ax, 2), 1);
            o->drawImage(b, engine::Matrix::translate(4, 3), f.bAlpha);
            if (f.withC) o->drawImage(c, engine::Matrix::compose(30, 10, 1, 1, f.cAngle), 1);
            o->show();
        }
        int drawn = 0;
        for (const engine::PixelRect& r : out.redrawn()) drawn += r.w * r.h;
        EXPECT_LE(drawn, f.most) << f.what;
        SDL_RenderFlush(kept.renderer);
        SDL_RenderFlush(fresh.renderer);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                auto px = [&](Canvas& cv) { return static_cast<uint32_t*>(cv.surface->pixels)[y * cv.surface->pitch / 4 + x]; };
                ASSERT_EQ(px(kept), px(fresh)) << f.what << " at " << x << "," << y;
            }
    }
}
