#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixtures.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"

using namespace engine;
using testart::box;

namespace {

Container* group(Container& parent, const std::string& name, double x = 0, double y = 0) {
    auto* g = parent.add(std::make_unique<Container>());
    g->name = name;
    g->x = x;
    g->y = y;
    return g;
}

std::string nameOf(DisplayObject* o) { return o ? o->name : "(stage)"; }

}  // namespace

TEST(Pick, TheTopmostVisibleTakerWins) {
    Stage stage;
    stage.add(box("floor", 0, 0, 800, 480));
    auto* button = group(stage, "btn", 100, 100);
    button->mouseChildren = false;  // reports itself for any of its parts
    button->add(box("face", 0, 0, 50, 50));
    button->add(box("label", 10, 10, 20, 10));
    auto* glass = stage.add(box("glass", 200, 100, 50, 50));
    glass->mouseEnabled = false;  // lets presses through
    auto* tray = group(stage, "tray", 300, 100);
    tray->mouseEnabled = false;  // lets presses through, but its children still take them
    tray->add(box("cup", 0, 0, 20, 20));
    auto* hidden = group(stage, "hidden", 400, 100);
    hidden->add(box("ghost", 0, 0, 50, 50));
    hidden->visible = false;
    auto* off = group(stage, "off", 500, 100);
    off->mouseChildren = false;
    off->mouseEnabled = false;  // neither itself nor its parts
    off->add(box("part", 0, 0, 50, 50));
    // Unnamed artwork is part of the instance holding it; named parts are instances.
    auto* baby = group(stage, "baby2", 100, 300);
    baby->add(box("", 0, 0, 50, 50));
    baby->add(box("hit", 60, 0, 20, 20));
    group(*baby, "", 90, 0)->add(box("", 0, 0, 20, 20));
    auto* sleeve = group(stage, "sleeve", 250, 300);
    sleeve->mouseEnabled = false;
    sleeve->add(box("", 0, 0, 50, 50));
    stage.add(box("", 350, 300, 50, 50));
    auto* dragged = stage.add(box("dragged", 600, 100, 50, 50));
    stage.attachToPointer(dragged);
    stage.pointerMove(900, 900);  // the drag follows the pointer: put it back by hand
    dragged->x = 600;
    dragged->y = 100;

    struct Case { double x, y; const char* target; };
    const Case cases[] = {
        {115, 115, "btn"},     // on the label inside the button
        {120, 140, "btn"},
        {220, 120, "floor"},   // through the glass
        {305, 105, "cup"},
        {330, 130, "floor"},   // tray has no drawing of its own
        {420, 120, "floor"},   // hidden subtrees never hit
        {520, 120, "floor"},
        {620, 120, "floor"},   // the dragged object takes no presses
        {900, 470, "(stage)"}, // off the floor: the stage itself
        {110, 310, "baby2"},   // its unnamed drawing
        {165, 305, "hit"},
        {195, 305, ""},        // an unnamed inner instance: a name no handler knows
        {260, 310, "floor"},   // the sleeve's artwork lets presses through
        {360, 310, "(stage)"}, // unnamed artwork right on the stage is the stage's
    };
    for (const auto& c : cases) EXPECT_EQ(nameOf(stage.pick(c.x, c.y)), c.target) << c.x << "," << c.y;
}

TEST(PointerEvents, BubbleFromTheTargetToTheStageWithTargetAndPoint) {
    Stage stage;
    stage.name = "stage";
    auto* level = group(stage, "level", 10, 10);
    auto* baby = level->add(box("baby", 0, 0, 40, 40));
    std::vector<std::string> heard;
    auto listen = [&](DisplayObject* o) {
        o->addEventListener(EventType::Press, [&heard, o](Event& e) {
            EXPECT_EQ(e.currentTarget, o);
            heard.push_back(e.target->name + "@" + o->name + " " +
                            std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
        });
    };
    listen(baby);
    listen(level);
    listen(&stage);
    stage.pointerDown(20, 25);
    EXPECT_EQ(heard, (std::vector<std::string>{"baby@baby 20,25", "baby@level 20,25",
                                               "baby@stage 20,25"}));

    // A press on empty space targets the stage; stopPropagation ends the climb.
    stage.pointerUp(20, 25);
    heard.clear();
    stage.pointerDown(700, 400);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage@stage 700,400"}));
    stage.pointerUp(700, 400);
    heard.clear();
    level->addEventListener(EventType::Press, [](Event& e) { e.stopPropagation(); });
    stage.pointerDown(20, 25);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(PointerEvents, AClickIsAPressAndAReleaseOnTheSameObject) {
    Stage stage;
    auto* yes = stage.add(box("yes", 0, 0, 50, 50));
    auto* no = stage.add(box("no", 100, 0, 50, 50));
    std::vector<std::string> heard;
    for (auto* o : {yes, no})
        for (auto t : {EventType::Press, EventType::Release, EventType::Click})
            o->addEventListener(t, [&heard, o, t](Event&) {
                const char* what[] = {"press", "release", "click"};
                heard.push_back(o->name + " " + what[int(t)]);
            });

    stage.pointerDown(10, 10);
    stage.pointerDown(110, 10);  // a second finger is ignored
    stage.pointerUp(10, 10);
    stage.pointerDown(10, 10);
    stage.pointerMove(110, 10);
    stage.pointerUp(110, 10);  // slid off: no click anywhere
    stage.pointerUp(110, 10);  // already up
    EXPECT_EQ(heard, (std::vector<std::string>{"yes press", "yes release", "yes click", "yes press",
                                               "no release"}));
}

TEST(PointerEvents, AClickHandlerMayRemoveItsOwnScreen) {
    Stage stage;
    auto* screen = group(stage, "screen");
    auto* btn = screen->add(box("btnBack", 0, 0, 50, 50));
    WeakRef<Container> weak(screen);
    int stageHeard = 0;
    btn->addEventListener(EventType::Click, [&](Event&) { stage.dropChild(screen); });
    stage.addEventListener(EventType::Click, [&](Event&) { ++stageHeard; });
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    EXPECT_FALSE(weak);  // freed once the dispatch was over
    EXPECT_EQ(stageHeard, 1);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST(Drag, TheAttachedObjectKeepsItsCentreOnThePointer) {
    Stage stage;
    auto* table = group(stage, "table", 100, 50);
    table->scaleX = table->scaleY = 2;
    auto* fruit = table->add(box("fruit", 0, 0, 20, 10));
    auto* ground = stage.add(box("ground", 0, 0, 800, 480));
    auto centre = [&] {
        Rect b = fruit->boundsIn(nullptr);
        return Point{b.x + b.w / 2, b.y + b.h / 2};
    };
    stage.pointerMove(400, 300);
    stage.attachToPointer(fruit);
    EXPECT_NEAR(centre().x, 400, 1e-9);
    EXPECT_NEAR(centre().y, 300, 1e-9);
    stage.pointerMove(250, 120);
    EXPECT_NEAR(centre().x, 250, 1e-9);
    EXPECT_NEAR(centre().y, 120, 1e-9);
    table->x += 30;  // the container moved under it: the next tick puts it back
    stage.tick();
    EXPECT_NEAR(centre().x, 250, 1e-9);

    stage.toTop(table);
    EXPECT_EQ(stage.pick(250, 120), ground);  // the dragged fruit takes no presses
    stage.detachFromPointer();
    EXPECT_EQ(stage.pick(250, 120), fruit);
    stage.pointerMove(600, 400);
    EXPECT_NEAR(centre().x, 250, 1e-9);
}

TEST(AppEvents, KeysAndFocusReachTheStageListenersInOrder) {
    Stage stage;
    std::vector<std::string> heard;
    stage.addEventListener(EventType::KeyDown, [&](Event& e) {
        heard.push_back("first");
        if (e.key == Key::Back) e.preventDefault();
    });
    stage.addEventListener(EventType::KeyDown, [&](Event&) { heard.push_back("second"); });
    stage.addEventListener(EventType::Deactivate, [&](Event&) { heard.push_back("deactivate"); });
    stage.addEventListener(EventType::Activate, [&](Event&) { heard.push_back("activate"); });
    EXPECT_TRUE(stage.keyDown(Key::Back));
    EXPECT_FALSE(stage.keyDown(Key::Other));
    stage.deactivate();
    stage.activate();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "second", "deactivate",
                                               "activate"}));
    EXPECT_EQ(Stage::current(), &stage);
}

TEST(Pointer, OverAButtonFollowsThePickAndItsAncestors) {
    Stage stage;
    auto* btn = group(stage, "btnPlay", 0, 0);
    btn->buttonMode = true;
    btn->add(box("art", 0, 0, 50, 50));
    stage.add(box("plain", 100, 0, 50, 50));
    stage.pointerMove(10, 10);
    EXPECT_TRUE(stage.pointerOverButton());
    stage.pointerMove(110, 10);
    EXPECT_FALSE(stage.pointerOverButton());
}
