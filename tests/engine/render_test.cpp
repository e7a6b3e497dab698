#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/bitmap.h"
#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/composing_painter.h"
#include "engine/render/image_blit.h"

using namespace engine;

// fontconfig keeps its font patterns for the life of the process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

DrawItem rectItem(Rect r, Color c) {
    DrawItem it;
    it.kind = DrawItem::Kind::Rect;
    it.box = r;
    it.fill.kind = Paint::Kind::Solid;
    it.fill.color = c;
    return it;
}

std::shared_ptr<Drawing> drawingOf(std::vector<DrawItem> items, const std::string& name = "test") {
    auto d = std::make_shared<Drawing>();
    d->name = name;
    d->items = std::move(items);
    d->computeBounds();
    return d;
}

// A red box with a blue ring in it, a green stroked line and a see-through yellow square.
std::shared_ptr<Drawing> knownDrawing() {
    DrawItem ring;
    ring.kind = DrawItem::Kind::Ellipse;
    ring.box = {20, 20, 40, 40};
    ring.stroke.kind = Paint::Kind::Solid;
    ring.stroke.color = {0, 0, 1, 1};
    ring.strokeWidth = 6;
    DrawItem line;
    line.kind = DrawItem::Kind::Path;
    line.path = {{PathCommand::Op::Move, {100, 10}}, {PathCommand::Op::Line, {100, 70}}};
    line.stroke.kind = Paint::Kind::Solid;
    line.stroke.color = {0, 1, 0, 1};
    line.strokeWidth = 8;
    DrawItem glass = rectItem({120, 10, 30, 30}, {1, 1, 0, 1});
    glass.opacity = 0.5;
    return drawingOf({rectItem({10, 10, 60, 60}, {1, 0, 0, 1}), ring, line, glass});
}

struct Expect {
    int x, y;
    int r, g, b;
    const char* what;
};

void expectPixels(const Image& img, std::initializer_list<Expect> table, int tolerance = 8) {
    for (auto& e : table) {
        int r, g, b, a;
        img.rgba(e.x, e.y, r, g, b, a);
        EXPECT_NEAR(r, e.r, tolerance) << e.what << " at " << e.x << "," << e.y;
        EXPECT_NEAR(g, e.g, tolerance) << e.what << " at " << e.x << "," << e.y;
        EXPECT_NEAR(b, e.b, tolerance) << e.what << " at " << e.x << "," << e.y;
        EXPECT_EQ(a, 255) << e.what;
    }
}

TEST(Render, StillPictureShowsTheDrawingAtItsStagePlace) {
    Container level;
    level.x = 200;
    level.y = 100;
    auto* inner = level.add(std::make_unique<Container>());
    inner->x = 10;
    auto* shape = inner->add(std::make_unique<Shape>(knownDrawing()));
    shape->x = 5;

    // The picture of `shape` alone still puts it where the level shows it: origin at (215, 100).
    auto img = stillPicture(*shape);
    ASSERT_EQ(img->width, 800);
    ASSERT_EQ(img->height, 480);
    expectPixels(*img, {
        {215 + 15, 100 + 15, 255, 0, 0, "inside the red box"},
        {215 + 40, 100 + 40, 255, 0, 0, "in the ring's hole"},
        {215 + 40, 100 + 20, 0, 0, 255, "on the ring"},
        {215 + 100, 100 + 40, 0, 255, 0, "on the line"},
        {215 + 100, 100 + 72, 0, 255, 0, "on the line's round cap"},
        {215 + 135, 100 + 25, 255, 255, 128, "half yellow over white"},
        {215 + 5, 100 + 5, 255, 255, 255, "outside, top left"},
        {215 + 100, 100 + 80, 255, 255, 255, "past the cap"},
        {5, 5, 255, 255, 255, "far away"},
        {799, 479, 255, 255, 255, "the last pixel"},
    });
}

TEST(Render, TreeWalkSkipsHiddenAndMultipliesAlpha) {
    Container root;
    auto* faded = root.add(std::make_unique<Container>());
    faded->alpha = 0.5;
    auto* red = faded->add(std::make_unique<Shape>(drawingOf({rectItem({0, 0, 20, 20}, {1, 0, 0, 1})})));
    red->alpha = 0.5;  // 0.25 in all
    auto* hidden = root.add(std::make_unique<Shape>(drawingOf({rectItem({40, 0, 20, 20}, {0, 0, 1, 1})})));
    hidden->visible = false;
    // Children draw over their parents, in order.
    root.add(std::make_unique<Shape>(drawingOf({rectItem({80, 0, 20, 20}, {0, 0, 1, 1})})));
    auto* over = root.add(std::make_unique<Shape>(drawingOf({rectItem({90, 0, 20, 20}, {0, 1, 0, 1})})));
    (void)over;

    auto img = stillPicture(root);
    expectPixels(*img, {
        {10, 10, 255, 191, 191, "red at a quarter"},
        {50, 10, 255, 255, 255, "a hidden shape draws nothing"},
        {85, 10, 0, 0, 255, "the lower shape"},
        {95, 10, 0, 255, 0, "the later shape on top"},
    });
}

// Wraps the cairo rasteriser and counts what it is asked to do.
struct CountingRasterizer : Rasterizer {
    std::unique_ptr<Rasterizer> real = makeCairoRasterizer();
    int drawings = 0, texts = 0;
    Raster rasterize(const Drawing& d, double s, const Rect* visible) override {
        ++drawings;
        return real->rasterize(d, s, visible);
    }
    Raster rasterizeText(const std::string& t, const TextStyle& st, double s) override {
        ++texts;
        return real->rasterizeText(t, st, s);
    }
    Rect measureText(const std::string& t, const TextStyle& st) override { return real->measureText(t, st); }
};

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = std::make_unique<CountingRasterizer>();
        counter = c.get();
        setRasterizer(std::move(c));
    }
    void TearDown() override { setRasterizer(makeCairoRasterizer()); }
    // Draws the root's children one by one (no picture of the root as a whole), or the root.
    void frame(const DisplayObject& root, double windowScale = 1, bool whole = false, Rect viewport = {}) {
        CairoCompositor out(target);
        out.clear(kWhite);
        ComposingPainter p(cache, out, viewport);
        Matrix base = Matrix::scale(windowScale, windowScale);
        if (whole) {
            paintTree(root, p, base);
        } else {
            auto* c = root.asContainer();
            for (int i = 0; i < c->numChildren(); ++i) paintTree(*c->childAt(i), p, base);
        }
        out.flush();
        cache.endFrame();
    }
    CountingRasterizer* counter = nullptr;
    Image target{800, 480};
    RasterCache cache;
};

TEST_F(RasterCacheTest, ADrawingIsRasterisedOncePerScale) {
    auto d = drawingOf({rectItem({0, 0, 30, 30}, {1, 0, 0, 1})});
    Container root;
    auto* a = root.add(std::make_unique<Shape>(d));
    auto* b = root.add(std::make_unique<Shape>(d));  // the same drawing twice on stage
    b->x = 100;
    for (int i = 0; i < 5; ++i) {
        a->rotation = i * 10;  // moving and turning need no new raster
        a->x = i * 3;
        frame(root);
    }
    EXPECT_EQ(counter->drawings, 1);
    b->scaleX = b->scaleY = 1.05;  // a tween growing by a few percent...
    frame(root);
    b->scaleX = b->scaleY = 1.15;  // ...stays in one scale bucket
    frame(root);
    EXPECT_EQ(counter->drawings, 2);
    b->scaleX = b->scaleY = 1;  // back to a raster already made
    frame(root);
    EXPECT_EQ(counter->drawings, 2);
    // The window grew: rasters are remade once, at its scale.
    cache.setWindowScale(1.5);
    for (int i = 0; i < 4; ++i) frame(root, 1.5);
    EXPECT_EQ(counter->drawings, 3);
}

TEST_F(RasterCacheTest, ADrawingFarLargerThanTheWindowIsRasterisedOnlyWhereItShows) {
    // A letterbox around the stage, and bars crossing the stage's edges at fractional places.
    auto d = drawingOf({rectItem({-1200, -900, 3200, 900}, {0, 0, 0, 1}),
                        rectItem({-1200.3, 100.5, 3200, 50.25}, {1, 0, 0, 1}),
                        rectItem({790.5, -500, 30, 1500}, {0, 0, 1, 0.5})});
    Container root;
    auto* s = root.add(std::make_unique<Shape>(d));
    const Rect stage{0, 0, 800, 480};
    frame(root);
    Image whole = target;
    cache.clear();
    frame(root, 1, false, stage);
    EXPECT_EQ(whole.pixels, target.pixels) << "the part shows the same pixels as the whole";
    const Raster& r = cache.drawing(*d, 1, &stage);
    ASSERT_TRUE(r.image);
    EXPECT_LE(r.image->width, 1000 + 8);  // the stage and an eighth of it on each side
    EXPECT_LE(r.image->height, 600 + 8);
    int made = counter->drawings;
    s->x = -50;  // moved within that margin: the same raster
    frame(root, 1, false, stage);
    EXPECT_EQ(counter->drawings, made);
    s->x = 0;
    s->y = 300;  // far enough to show more of it: made again, and still right
    frame(root, 1, false, stage);
    EXPECT_EQ(counter->drawings, made + 1);
    Image clipped = target;
    cache.clear();
    frame(root);
    EXPECT_EQ(clipped.pixels, target.pixels);
}

TEST_F(RasterCacheTest, SteadyScalesGetExactRastersAndTweensDoNot) {
    auto d = drawingOf({rectItem({0, 0, 30, 30}, {1, 0, 0, 1})});
    Container root;
    auto* s = root.add(std::make_unique<Shape>(d));
    s->x = 40.3;
    s->y = 20.7;
    // A tween: a new scale every frame stays on bucketed rasters.
    for (double k : {0.80, 0.81, 0.82, 0.83}) {
        s->scaleX = s->scaleY = k;
        frame(root);
    }
    EXPECT_EQ(counter->drawings, 1);
    // Settled: one raster at exactly 0.83, then no more.
    for (int i = 0; i < 4; ++i) frame(root);
    EXPECT_EQ(counter->drawings, 2);
    // The same drawing steady at two scales at once (two of one prop) settles for both.
    auto* twin = root.add(std::make_unique<Shape>(d));
    twin->scaleX = twin->scaleY = 0.7;
    for (int i = 0; i < 3; ++i) frame(root);
    EXPECT_EQ(counter->drawings, 4);  // 0.7: a bucketed raster first, then its own
    for (int i = 0; i < 3; ++i) frame(root);
    EXPECT_EQ(counter->drawings, 4);
    // Made at its drawn size, it lands on whole pixels: the edges are crisp.
    int r, g, b, a;
    target.rgba(45, 25, r, g, b, a);
    EXPECT_GT(r, 240);
    EXPECT_LT(g, 15);
    target.rgba(39, 25, r, g, b, a);
    EXPECT_GT(g, 240);
}

TEST_F(RasterCacheTest, AStillContainerIsComposedAsOnePicture) {
    Container stage;
    auto* group = stage.add(std::make_unique<Container>());
    group->x = 100;
    group->y = 100;
    Shape* parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = group->add(std::make_unique<Shape>(
            drawingOf({rectItem({0, 0, 20, 20}, {i == 1 ? 0.0 : 1, i == 1 ? 1.0 : 0, 0, 1})})));
        parts[i]->x = 30 * i;
    }
    auto composedImages = [&] {
        // How many pictures reach the compositor in one frame.
        struct Counting : Compositor {
            int n = 0;
            void drawImage(const Image&, const Matrix&, double) override { ++n; }
        } c;
        ComposingPainter p(cache, c);
        paintTree(stage, p, Matrix{});
        cache.endFrame();
        return c.n;
    };
    EXPECT_EQ(composedImages(), 3);
    EXPECT_EQ(composedImages(), 1);  // still for a frame: one picture of the group
    group->x = 150;                  // moving the group as a whole keeps it
    EXPECT_EQ(composedImages(), 1);

    parts[1]->x = 200;  // a part moved: its own place shows at once
    frame(stage, 1, true);
    expectPixels(target, {{150 + 200 + 10, 110, 0, 255, 0, "the moved part"},
                          {150 + 30 + 10, 110, 255, 255, 255, "where it was"},
                          {150 + 10, 110, 255, 0, 0, "a part that stayed"}});
    frame(stage, 1, true);
    frame(stage, 1, true);  // and the new still picture shows the same
    expectPixels(target, {{150 + 200 + 10, 110, 0, 255, 0, "the moved part, as a group"},
                          {150 + 30 + 10, 110, 255, 255, 255, "where it was, as a group"}});

    // An animation coming back to a look it was still in before: its picture at once,
    // showing that look; a look never still before is drawn part by part.
    parts[1]->x = 120;
    EXPECT_EQ(composedImages(), 3);
    parts[1]->x = 200;
    EXPECT_EQ(composedImages(), 1);
    frame(stage, 1, true);
    expectPixels(target, {{150 + 200 + 10, 110, 0, 255, 0, "the part back, as a group"},
                          {150 + 120 + 10, 110, 255, 255, 255, "the passing look, gone"}});
    parts[1]->x = 90;
    EXPECT_EQ(composedImages(), 3);

    // A faded group is drawn part by part, each faded (fading a flattened picture would
    // not be the same where parts overlap); a still picture of what holds it fades each too.
    group->alpha = 0.5;
    EXPECT_EQ(composedImages(), 3);
    for (int i = 0; i < 3; ++i) frame(stage, 1, true);
    expectPixels(target, {{150 + 10, 110, 255, 128, 128, "half red"}}, 3);
    EXPECT_EQ(counter->drawings, 3);  // the parts' own rasters were made once, all along
}

TEST_F(RasterCacheTest, FramesPaintedBetweenTicksMakeNothingStill) {
    // A group with a part that moves every tick, and a prop whose scale is tweened; between
    // ticks, frames painted for the pointer alone look the same as the tick's.
    Container stage;
    auto* group = stage.add(std::make_unique<Container>());
    Shape* parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = group->add(std::make_unique<Shape>(drawingOf({rectItem({0, 0, 20, 20}, {1, 0, 0, 1})})));
        parts[i]->x = 30 * i;
    }
    auto* prop = stage.add(std::make_unique<Shape>(drawingOf({rectItem({0, 0, 30, 30}, {0, 0, 1, 1})})));
    prop->y = 200;
    auto tickThenPointer = [&] {
        frame(stage);
        for (int i = 0; i < 2; ++i) {
            cache.sameMoment();
            frame(stage);
        }
    };
    for (int t = 0; t < 5; ++t) {
        parts[1]->x = 30 + t;
        prop->scaleX = prop->scaleY = 0.8 + 0.008 * t;  // all in one scale bucket
        tickThenPointer();
    }
    EXPECT_EQ(cache.groupPicturesMade(), 0u);
    EXPECT_EQ(counter->drawings, 4) << "the parts' and the prop's bucketed rasters only";
    // Held over a tick, both are still: one picture of the group, the prop at its own scale.
    tickThenPointer();
    tickThenPointer();
    EXPECT_EQ(cache.groupPicturesMade(), 1u);
    EXPECT_EQ(counter->drawings, 5);
}

TEST_F(RasterCacheTest, TextIsRasterisedOnlyWhenItChanges) {
    Container root;
    TextStyle st;
    st.size = 24;
    auto* t = root.add(std::make_unique<Text>("12", st));
    frame(root);
    frame(root);
    EXPECT_EQ(counter->texts, 1);
    t->setText("12");  // the same string again is no change
    frame(root);
    EXPECT_EQ(counter->texts, 1);
    t->setText("13");
    frame(root);
    frame(root);
    EXPECT_EQ(counter->texts, 2);
    t->style.color = {1, 0, 0, 1};
    frame(root);
    EXPECT_EQ(counter->texts, 3);
}

TEST(Render, ComposedFrameMatchesDirectDrawing) {
    // Any slip in placing a cached raster (origin, scale, padding) shows as a difference.
    Container root;
    auto* s = root.add(std::make_unique<Shape>(knownDrawing()));
    s->x = 300;
    s->y = 120;
    s->rotation = 25;
    s->scaleX = 1.7;
    s->scaleY = 1.3;
    TextStyle st;
    st.size = 30;
    auto* t = root.add(std::make_unique<Text>("Hello", st));
    t->x = 40;
    t->y = 300;

    Image direct(800, 480, kWhite), composed(800, 480, kWhite);
    {
        DirectCairoPainter p(direct);
        paintTree(root, p, Matrix{});
    }
    RasterCache cache;
    {
        CairoCompositor out(composed);
        ComposingPainter p(cache, out);
        paintTree(root, p, Matrix{});
    }
    long total = 0;
    int worst = 0;
    for (size_t i = 0; i < direct.pixels.size(); ++i)
        for (int sh = 0; sh < 24; sh += 8) {
            int d = std::abs(int((direct.pixels[i] >> sh) & 0xFF) - int((composed.pixels[i] >> sh) & 0xFF));
            total += d;
            worst = std::max(worst, d);
        }
    double mean = double(total) / (direct.pixels.size() * 3);
    EXPECT_LT(mean, 0.5);  // only resampling at the edges differs
    EXPECT_GT(worst, 0);   // sanity: the two really are drawn differently
    // And the composed one is not blank.
    int r, g, b, a;
    composed.rgba(300 + 5, 120 + 30, r, g, b, a);
    EXPECT_GT(r, 200);
    EXPECT_LT(g, 60);
}

TEST(Render, CompositorBlendsEveryKindOfPlacement) {
    // Each way a raster can be placed: whole-pixel copy, between pixels, scaled, turned.
    struct Case {
        const char* what;
        Matrix m;
    } cases[] = {
        {"copy", Matrix::translate(100, 100)},
        {"half pixel", Matrix::translate(100.5, 100.5)},
        {"scaled", Matrix::translate(100, 100) * Matrix::scale(1.5, 1.5)},
        {"turned", Matrix::translate(120, 90) * Matrix::compose(0, 0, 1, 1, 30)},
    };
    Image red(40, 40, 0xFFFF0000u);
    for (auto& c : cases) {
        Image target(300, 300, kWhite);
        {
            CairoCompositor out(target);
            out.drawImage(red, c.m, 0.5);
        }
        Point centre = c.m.apply({20, 20});
        expectPixels(target, {{int(centre.x), int(centre.y), 255, 128, 128, c.what},
                              {5, 5, 255, 255, 255, c.what}}, 3);
        Point corner = c.m.apply({1, 1});
        int r, g, b, a;
        target.rgba(int(corner.x + 0.5), int(corner.y + 0.5), r, g, b, a);
        EXPECT_LT(g, 200) << c.what << ": the picture reaches its corners";
    }
}

TEST(Render, TextBoundsFollowTheTextOrTheBox) {
    TextStyle st;
    st.size = 20;
    Text shortText("Hi", st), longText("Hello there, Tilly", st);
    Rect a = shortText.contentBounds(), b = longText.contentBounds();
    EXPECT_GT(a.w, 5);
    EXPECT_GT(b.w, 3 * a.w);
    EXPECT_NEAR(a.h, b.h, 1e-9);

    st.width = 90;  // words wrap to the box
    Text wrapped("Hello there, Tilly", st);
    Rect c = wrapped.contentBounds();
    EXPECT_DOUBLE_EQ(c.w, 90);
    EXPECT_GT(c.h, 1.8 * a.h);

    st.height = 200;
    EXPECT_DOUBLE_EQ(Text("x", st).contentBounds().h, 200);
}

TEST(Render, PngRoundTripAndErrors) {
    auto img = stillPicture(*std::make_unique<Shape>(knownDrawing()));
    auto path = (std::filesystem::temp_directory_path() / "render_test_roundtrip.png").string();
    ASSERT_EQ(writePng(*img, path), "");
    std::string err;
    auto back = readPng(path, err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->width, 800);
    EXPECT_EQ(back->pixels, img->pixels);
    std::filesystem::remove(path);

    EXPECT_FALSE(readPng("/no/such/picture.png", err));
    EXPECT_NE(err.find("/no/such/picture.png"), std::string::npos);
    EXPECT_NE(writePng(*img, "/no/such/dir/x.png").find("/no/such/dir/x.png"), std::string::npos);
}

TEST(Render, BitmapsDrawScaledAndDegenerateTransformsDrawNothing) {
    auto pic = std::make_shared<Image>(10, 10, 0xFF0000FFu);  // opaque blue
    Container root;
    auto* b = root.add(std::make_unique<Bitmap>(pic));
    b->x = 100;
    b->y = 100;
    b->scaleX = b->scaleY = 3;
    auto* flat = root.add(std::make_unique<Shape>(drawingOf({rectItem({0, 0, 50, 50}, {1, 0, 0, 1})})));
    flat->scaleY = 0;  // squashed to nothing mid-tween: must not upset cairo
    auto* after = root.add(std::make_unique<Shape>(drawingOf({rectItem({300, 0, 10, 10}, {0, 1, 0, 1})})));
    (void)after;
    auto img = stillPicture(root);
    expectPixels(*img, {
        {125, 125, 0, 0, 255, "inside the enlarged bitmap"},
        {135, 125, 255, 255, 255, "right of it"},
        {305, 5, 0, 255, 0, "drawing goes on after a flat shape"},
        {10, 10, 255, 255, 255, "the flat shape"},
    });
}

// Straight from the definition: bilinear taps at texel centres, clear outside the picture,
// then premultiplied "over", all in floating point.
Image referenceBlit(const Image& dst, const Image& src, const Matrix& m, double alpha) {
    Image out = dst;
    Matrix inv = m.inverted();
    auto tap = [&](int x, int y, int sh) {
        if (x < 0 || y < 0 || x >= src.width || y >= src.height) return 0.0;
        return double((src.at(x, y) >> sh) & 0xFF);
    };
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
            Point p = inv.apply({x + 0.5, y + 0.5});
            double u = p.x - 0.5, v = p.y - 0.5;
            int iu = int(std::floor(u)), iv = int(std::floor(v));
            double fu = u - iu, fv = v - iv;
            double c[4];
            for (int k = 0; k < 4; ++k) {
                int sh = 8 * k;
                c[k] = alpha * ((tap(iu, iv, sh) * (1 - fu) + tap(iu + 1, iv, sh) * fu) * (1 - fv) +
                                (tap(iu, iv + 1, sh) * (1 - fu) + tap(iu + 1, iv + 1, sh) * fu) * fv);
            }
            uint32_t d = dst.at(x, y), px = 0;
            for (int k = 0; k < 4; ++k) {
                double dc = (d >> (8 * k)) & 0xFF;
                double o = std::min(255.0, c[k] + dc * (1 - c[3] / 255));
                px |= uint32_t(std::lround(o)) << (8 * k);
            }
            out.pixels[size_t(y) * dst.width + x] = px;
        }
    return out;
}

TEST(Render, BlitsMatchTheDefinitionOfBilinearOver) {
    // Clear, see-through and solid pixels side by side, odd sizes so rows end on a lone pixel.
    Image src(13, 9, 0);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            uint32_t a = (x + y) % 3 == 0 ? 0 : (x * 37 + y * 11) % 2 ? 255 : 96;
            uint32_t r = a * ((x * 5) % 7) / 6, g = a * (y % 4) / 3, b = a / 2;
            src.pixels[size_t(y) * src.width + x] = a << 24 | r << 16 | g << 8 | b;
        }
    Image bg(41, 37, 0);
    for (size_t i = 0; i < bg.pixels.size(); ++i) bg.pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u) >> 8;
    struct Case {
        const char* what;
        Matrix m;
        double alpha;
    } cases[] = {
        {"copy", Matrix::translate(7, 5), 1},
        {"faded copy", Matrix::translate(7, 5), 0.4},
        {"copy off the edge", Matrix::translate(-4, 31), 1},
        {"between pixels", Matrix::translate(7.3, 5.6), 1},
        {"grown", Matrix::translate(3.2, 2.1) * Matrix::scale(2.3, 2.3), 1},
        {"shrunk and faded", Matrix::translate(10.5, 9.25) * Matrix::scale(0.7, 0.6), 0.7},
        {"turned", Matrix::translate(20, 4) * Matrix::compose(0, 0, 1.4, 1.4, 35), 1},
        {"turned back, off the edge", Matrix::translate(-3, 20) * Matrix::compose(0, 0, 2, 1.5, -120), 0.55},
        {"mirrored", Matrix::translate(30, 3) * Matrix::scale(-1.8, 1.8), 1},
    };
    for (auto& c : cases) {
        Image got = bg;
        blitOver(got, src, c.m, c.alpha);
        // A plain move lands on whole pixels.
        bool plain = c.m.a == 1 && c.m.d == 1 && c.m.b == 0 && c.m.c == 0;
        Image want = referenceBlit(
            bg, src, plain ? Matrix::translate(std::round(c.m.tx), std::round(c.m.ty)) : c.m, c.alpha);
        int worst = 0, changed = 0;
        for (size_t i = 0; i < got.pixels.size(); ++i) {
            changed += got.pixels[i] != bg.pixels[i];
            for (int sh = 0; sh < 32; sh += 8)
                worst = std::max(worst, std::abs(int((got.pixels[i] >> sh) & 0xFF) -
                                                 int((want.pixels[i] >> sh) & 0xFF)));
        }
        EXPECT_LE(worst, 3) << c.what;  // 8-bit weights, nothing more
        EXPECT_GT(changed, 20) << c.what;
    }
}

TEST_F(RasterCacheTest, CachedRastersCarryNoClearBorder) {
    // A padded raster would be composed clear pixel by clear pixel every frame.
    auto d = knownDrawing();
    for (double scale : {1.0, 1.3, 0.5}) {
        const Raster& r = cache.drawing(*d, scale);
        ASSERT_TRUE(r.image) << scale;
        const Image& img = *r.image;
        auto rowClear = [&](int y) {
            for (int x = 0; x < img.width; ++x)
                if (img.at(x, y)) return false;
            return true;
        };
        auto columnClear = [&](int x) {
            for (int y = 0; y < img.height; ++y)
                if (img.at(x, y)) return false;
            return true;
        };
        EXPECT_FALSE(rowClear(0)) << scale;
        EXPECT_FALSE(rowClear(img.height - 1)) << scale;
        EXPECT_FALSE(columnClear(0)) << scale;
        EXPECT_FALSE(columnClear(img.width - 1)) << scale;
        // The red box's left edge at x 10 and the green line's round end at y 6 start it.
        EXPECT_NEAR(r.origin.x, 10, 1 / scale) << scale;
        EXPECT_NEAR(r.origin.y, 6, 1 / scale) << scale;
    }
}

TEST(Render, ScaleBucketsAreCoarseAndRoundUp) {
    struct {
        double in, out;
    } table[] = {{1, 1}, {1.05, std::pow(2, 0.25)}, {2, 2}, {0.5, 0.5}, {0, 1}, {-3, 1}, {1e9, 32}};
    for (auto& c : table) EXPECT_NEAR(RasterCache::bucket(c.in), c.out, 1e-9) << c.in;
}

}  // namespace
