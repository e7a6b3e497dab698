#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/headless_app.h"
#include "engine/app/runtime.h"
#include "engine/display/shape.h"

TEST(HeadlessSoundClock, TicksAdvanceSoundAndDeactivationPausesIt) {
    engine::HeadlessApp app;
    EXPECT_EQ(&engine::soundOutput(), &app.sound()) << "game code reaches the app's output";
    EXPECT_EQ(&engine::services(), &app.services());
    auto path = std::filesystem::path(testing::TempDir()) / "mossbury_clock.ogg";
    std::filesystem::copy_file(std::string(MOSSBURY_SOURCE_DIR) + "/tests/sdl/fixtures/blip.ogg", path,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(app.sound().load("tone", path.string()), "");
    app.sound().setLength("tone", 1000);
    auto ch = app.sound().play("tone", 1, 1);
    app.tick(12);  // 24 ticks a second
    EXPECT_NEAR(ch->positionMs(), 500, 1e-6);
    app.deactivate();
    EXPECT_TRUE(app.sound().paused());
    app.tick(100);
    EXPECT_NEAR(ch->positionMs(), 500, 1e-6);
    app.activate();
    app.tick(12);
    EXPECT_FALSE(ch->sounding());
}

TEST(HeadlessScreenshot, ComposesTheStageOverWhite) {
    engine::HeadlessApp app;
    auto d = std::make_shared<engine::Drawing>();
    engine::DrawItem box;
    box.kind = engine::DrawItem::Kind::Rect;
    box.box = {0, 0, 100, 50};
    box.fill.kind = engine::Paint::Kind::Solid;
    box.fill.color = {1, 0, 0, 1};
    d->items.push_back(box);
    d->computeBounds();
    auto shape = std::make_unique<engine::Shape>(d);
    shape->x = 200;
    shape->y = 100;
    shape->scaleX = 2;
    app.stage().addChild(std::move(shape));

    auto img = app.screenshot();
    ASSERT_EQ(img->width, 800);
    ASSERT_EQ(img->height, 480);
    int r, g, b, a;
    img->rgba(390, 140, r, g, b, a);  // inside: the box is 200 wide on the stage
    EXPECT_TRUE(r > 240 && g < 15 && b < 15 && a == 255) << r << "," << g << "," << b << "," << a;
    img->rgba(410, 140, r, g, b, a);
    EXPECT_TRUE(r > 240 && g > 240 && b > 240) << "outside stays white";
    EXPECT_NE(app.screenshot()->id, img->id) << "each picture is a new image";
}
