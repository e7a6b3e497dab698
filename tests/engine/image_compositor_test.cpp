#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/app/image_compositor.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/image_blit.h"

using engine::Image;
using engine::Matrix;
using engine::PixelRect;

namespace {

// A picture with every kind of pixel: clear, opaque and half-covering, premultiplied.
Image noisy(int w, int h, uint32_t seed) {
    Image img(w, h);
    for (auto& px : img.pixels) {
        seed = seed * 1664525u + 1013904223u;
        uint32_t a = (seed >> 24) % 4 == 0 ? 0 : (seed >> 24) % 4 == 1 ? 255 : (seed >> 16) & 0xFF;
        auto ch = [&](int shift) { return (((seed >> shift) & 0xFF) * a / 255) << shift; };
        px = (a << 24) | ch(16) | ch(8) | ch(0);
    }
    img.touch();
    return img;
}

struct Placement {
    const char* what;
    Matrix m;
    double alpha;
};

const Placement kPlacements[] = {
    {"moved by whole pixels", Matrix::translate(20, 11), 1},
    {"moved between pixels", Matrix::translate(20.3, 11.7), 1},
    {"scaled up", Matrix::compose(7.4, 3.2, 2.3, 1.7, 0), 1},
    {"scaled down", Matrix::compose(31.5, 20.25, 0.61, 0.83, 0), 1},
    {"turned", Matrix::compose(60, 5, 1.2, 1.2, 31), 1},
    {"mirrored left-right", Matrix::compose(90, 12, -1.4, 1.1, 0), 1},
    {"mirrored top-bottom and turned", Matrix::compose(30, 80, 1.3, -1.3, -17), 1},
    {"faded and turned", Matrix::compose(50, 30, 1.9, 1.9, 200), 0.6},
    {"faded copy", Matrix::translate(-5, 40), 0.35},
};

bool samePixels(const Image& a, const Image& b, const char* what) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                ADD_FAILURE() << what << ": differs at " << x << "," << y << ": " << std::hex << a.at(x, y)
                              << " against " << b.at(x, y);
                return false;
            }
    return true;
}

}  // namespace

TEST(BlitClip, APixelComesOutTheSameWhateverTheClip) {
    Image pic = noisy(37, 23, 7), ground = noisy(120, 90, 99);
    for (auto& px : ground.pixels) px |= 0xFF000000u;  // an opaque target, as a frame is
    // Clips that start inside the picture's rows at odd places, a one-pixel column, and
    // some reaching past the target.
    const PixelRect clips[] = {{33, 17, 9, 13}, {0, 0, 1, 90}, {61, 40, 60, 50}, {-10, -10, 50, 50},
                               {21, 0, 2, 90}, {75, 8, 3, 70}, {0, 0, 120, 90}};
    for (const auto& p : kPlacements) {
        Image whole = ground;
        engine::blitOver(whole, pic, p.m, p.alpha);
        for (const PixelRect& clip : clips) {
            Image part = ground;
            engine::blitOver(part, pic, p.m, p.alpha, clip);
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 120; ++x) {
                    bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                    ASSERT_EQ(part.at(x, y), in ? whole.at(x, y) : ground.at(x, y))
                        << p.what << ", clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h
                        << ", at " << x << "," << y;
                }
        }
        // And nothing outside the reach it reports changes.
        PixelRect reach = engine::blitReach(pic.width, pic.height, p.m);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) {
                bool out = x < reach.x || y < reach.y || x >= reach.x + reach.w || y >= reach.y + reach.h;
                ASSERT_TRUE(!out || whole.at(x, y) == ground.at(x, y)) << p.what << ": outside its reach at " << x << "," << y;
            }
    }
}

TEST(BlitClip, APictureHidesTheTargetOnlyWhereEveryPixelComesOutOpaque) {
    Image cover(40, 30, 0xFF336699u);
    struct Case {
        const char* what;
        Matrix m;
        int w, h;    // the target's size
        bool hides;  // what it is to say (a turned one is never taken to)
    } cases[] = {
        {"copied over all of it", Matrix::translate(-2, -1), 36, 28, true},
        {"copied one pixel short", Matrix::translate(1, 0), 36, 28, false},
        {"scaled up just to the edges", Matrix::scale(1.5, 1.5), 60, 45, false},  // its edges fade out
        {"scaled up past the edges", Matrix::compose(-2, -2, 1.6, 1.6, 0), 60, 45, true},
        {"mirrored past the edges", Matrix::compose(62, -2, -1.6, 1.6, 0), 60, 45, true},
        {"turned", Matrix::compose(-10, -10, 2, 2, 3), 60, 45, false},
    };
    for (const auto& c : cases) {
        Image target(c.w, c.h, 0xFFFFFFFFu);
        engine::blitOver(target, cover, c.m, 1);
        bool allCover = true;
        for (uint32_t px : target.pixels) allCover = allCover && px == 0xFF336699u;
        EXPECT_EQ(engine::blitHidesAll(c.w, c.h, 40, 30, c.m), c.hides) << c.what;
        EXPECT_TRUE(!c.hides || allCover) << c.what << ": the white shows";
    }
}

TEST(ImageCompositor, FramesDrawnByPartsEqualFramesComposedAfresh) {
    Image a = noisy(23, 17, 1), b = noisy(31, 9, 2), c = noisy(12, 12, 3);
    Image cover(160, 100, 0xFF204080u), backdrop(90, 60, 0xFFEEDDCCu);
    const int W = 160, H = 100;
    struct Frame {
        const char* what;
        Matrix ma;
        double bAlpha;
        const Placement* cAt;  // null: c is not drawn
        bool changeB, covered;
        int most;  // pixels drawn again, at most
    } frames[] = {
        {"the first frame", Matrix::translate(10, 10), 1, &kPlacements[4], false, false, W * H},
        {"nothing changed", Matrix::translate(10, 10), 1, &kPlacements[4], false, false, 0},
        {"a moved between pixels", Matrix::translate(13.4, 9.2), 1, &kPlacements[4], false, false, 40 * 30},
        {"a scaled", Matrix::compose(13.4, 9.2, 1.7, 1.3, 0), 1, &kPlacements[4], false, false, 50 * 40},
        {"b faded", Matrix::compose(13.4, 9.2, 1.7, 1.3, 0), 0.4, &kPlacements[4], false, false, 40 * 20},
        {"c turned and flipped", Matrix::compose(13.4, 9.2, 1.7, 1.3, 0), 0.4, &kPlacements[6], false, false,
         2 * 40 * 40},
        {"b's pixels changed", Matrix::compose(13.4, 9.2, 1.7, 1.3, 0), 0.4, &kPlacements[6], true, false,
         40 * 20},
        {"a mirrored, c gone", Matrix::compose(40, 9, -1, 1, 0), 0.4, nullptr, false, false, W * H},
        {"all of it covered", Matrix::compose(40, 9, -1, 1, 0), 0.4, nullptr, false, true, W * H},
        {"a moved under the cover", Matrix::translate(70, 30), 0.4, nullptr, false, true, 0},
        {"uncovered", Matrix::translate(70, 30), 0.4, &kPlacements[7], false, false, W * H},
    };
    engine::ImageCompositor out;
    out.resize(W, H);
    for (const auto& f : frames) {
        if (f.changeB) {
            b.pixels[40] ^= 0x00FFFFFFu & b.pixels[40];
            b.touch();
        }
        Image fresh(W, H, 0xFFFFFFFFu);
        engine::CairoCompositor whole(fresh);
        for (engine::Compositor* o : {static_cast<engine::Compositor*>(&out), static_cast<engine::Compositor*>(&whole)}) {
            o->drawImage(backdrop, Matrix::compose(100.5, 50.5, 1.1, 1.1, 0), 1);
            o->drawImage(a, f.ma, 1);
            o->drawImage(b, Matrix::translate(30, 40), f.bAlpha);
            o->drawImage(a, Matrix::translate(400, 40), 1);  // off the target
            if (f.cAt) o->drawImage(c, f.cAt->m, f.cAt->alpha);
            if (f.covered) o->drawImage(cover, {}, 1);
        }
        EXPECT_EQ(out.changed(), f.most > 0) << f.what;
        out.show();
        int drawn = 0;
        for (const PixelRect& r : out.redrawn()) drawn += r.w * r.h;
        EXPECT_LE(drawn, f.most) << f.what;
        if (!samePixels(out.frame(), fresh, f.what)) break;
    }
}
