/*
 * Checks the display tree through hand-built scenes: who owns a child and when it is freed, how
 * paths are resolved, how bounds and hit tests follow transforms and outlines, and how listeners
 * behave when they change the tree they run in. Adding a child hands it to its parent and gives
 * back a plain pointer, which the tests use for as long as the parent holds the child. Dropped
 * objects wait outside the tree until freeDroppedObjects runs, and a live DeferFree holds that
 * off. Expected coordinates are worked out by hand from small round numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core_fixtures.h"
#include "engine/display/container.h"
#include "engine/display/find_path.h"
#include "engine/display/stage.h"

using namespace engine;
using testart::box;

namespace {

// Counts its own destruction, to see when a drop is really freed.
struct Tracked : Container {
    // The counter is borrowed and written by the destructor, so it has to outlive the object.
    explicit Tracked(int* freed) : freed_(freed) {}
    ~Tracked() override { ++*freed_; }
    int* freed_;
};

}  // namespace

TEST(Tree, RemovingHandsOwnershipBackAndDroppingWaitsForTheSafePoint) {
    Container root;
    auto* a = root.add(box("a", 0, 0, 10, 10));
    auto* b = root.add(box("b", 0, 0, 10, 10));
    EXPECT_EQ(root.indexOf(b), 1);

    // The returned pointer now owns a. Holding it in kept is what makes the later uses of a valid;
    // letting it go would free the object at once.
    auto kept = root.removeChild(a);
    ASSERT_EQ(kept.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_EQ(root.removeChild(a), nullptr);  // no longer a child

    int freed = 0;
    auto* t = root.add(std::make_unique<Tracked>(&freed));
    // The weak reference turns false when the object dies, so it can be tested after t itself no
    // longer may be followed.
    WeakRef<DisplayObject> weak(t);
    {
        // The guard works by scope: drops stay alive until the closing brace, and the same call
        // made after it does free them.
        DeferFree dispatching;
        // Dropping detaches at once but does not free, so t is out of the tree yet still alive
        // here.
        root.dropChild(t);
        EXPECT_FALSE(root.isChild(t));
        freeDroppedObjects();  // refused: a dispatch is in progress
        EXPECT_EQ(freed, 0);
        EXPECT_TRUE(weak);
    }
    freeDroppedObjects();
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(weak);
}

TEST(Tree, FindFollowsDottedPathsAndChildOrderIsClamped) {
    Container root;
    auto* pop = root.add(std::make_unique<Container>());
    pop->name = "levelUp";
    auto* scoreBox = pop->add(std::make_unique<Container>());
    scoreBox->name = "scoreBox";
    auto* next = scoreBox->add(box("btnNext", 0, 0, 5, 5));
    root.add(box("other", 0, 0, 5, 5));

    // Each name is looked up among the children of the one before it: levelUp in root, scoreBox in
    // levelUp, btnNext in scoreBox.
    EXPECT_EQ(root.find("levelUp.scoreBox.btnNext"), next);
    EXPECT_EQ(root.child<Shape>("levelUp.scoreBox.btnNext"), next);
    // btnNext is a grandchild of levelUp, and a path may not skip the level between.
    EXPECT_EQ(root.find("levelUp.btnNext"), nullptr);
    EXPECT_EQ(root.find("other.x"), nullptr);  // a shape has no children
    // The trailing dot asks for one more, empty name, so the lookup fails instead of stopping at
    // btnNext.
    EXPECT_EQ(root.find("levelUp.scoreBox.btnNext."), nullptr);
    EXPECT_TRUE(root.contains(next));
    // Child 1 is "other", a sibling of levelUp, so it lies outside scoreBox's subtree. The line
    // above shows that contains does reach several levels down.
    EXPECT_FALSE(scoreBox->contains(root.childAt(1)));

    // With two children the highest index is 1, so 99 lands there and pop changes places with
    // "other".
    root.setChildIndex(pop, 99);
    EXPECT_EQ(root.childAt(1), pop);
    root.toBottom(pop);
    EXPECT_EQ(root.childAt(0), pop);
}

// One resolver, three ways to find the first name: a child; the nearest instance, breadth
// first; the topmost shown one, as a press would meet it.
TEST(Tree, FindPathLooksForTheFirstNameAsAskedAndTheRestAsChildren) {
    // Adds an empty named container and returns it still owned by its parent, so calls can be
    // nested to build a chain.
    auto group = [](Container& parent, const char* name) {
        auto* c = parent.add(std::make_unique<Container>());
        c->name = name;
        return c;
    };
    Container root;
    // Four objects named "tip" are built, in child order: deep/hand/tip at depth 3, hand/tip at
    // depth 2, cover/tip at depth 2 under a hidden parent, and top/wrap/tip at depth 3. Order and
    // depth both decide the expected results, so moving a line here changes them.
    auto* deepTip = group(*group(root, "deep"), "hand")->add(box("tip", 0, 0, 5, 5));
    auto* near = group(root, "hand");
    auto* nearTip = near->add(box("tip", 0, 0, 5, 5));
    auto* cover = group(root, "cover");
    cover->visible = false;
    cover->add(box("tip", 0, 0, 5, 5));
    auto* topTip = group(*group(root, "top"), "wrap")->add(box("tip", 0, 0, 5, 5));

    struct Case {
        const char* path;
        PathSearch how;
        DisplayObject* found;
    };
    // The search mode governs just the first name. "tip" is no child of root, so Children fails;
    // BreadthFirst meets hand's tip at depth 2 before cover's, which comes later at the same
    // depth; TopmostShown starts from the last child and ends in top. A hidden parent rules out
    // its whole branch, and a path with an empty name between or before dots finds nothing.
    for (const Case& c : {Case{"hand.tip", PathSearch::Children, nearTip},
                          {"tip", PathSearch::Children, nullptr},
                          {"hand.tip", PathSearch::BreadthFirst, nearTip},  // nearer the root
                          {"tip", PathSearch::BreadthFirst, nearTip},      // nearer the root than deep's
                          {"tip", PathSearch::TopmostShown, topTip},       // the last drawn
                          {"hand", PathSearch::TopmostShown, near},
                          {"deep.hand.tip", PathSearch::TopmostShown, deepTip},
                          {"cover.tip", PathSearch::TopmostShown, nullptr},
                          {"", PathSearch::BreadthFirst, nullptr},
                          {"hand..tip", PathSearch::BreadthFirst, nullptr},
                          {".tip", PathSearch::TopmostShown, nullptr}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(findPath(root, c.path, c.how), c.found);
    }
}

TEST(Tree, BoundsFollowTransformsAndStrokes) {
    Container root;
    auto* holder = root.add(std::make_unique<Container>());
    holder->x = 100;
    holder->scaleX = 2;
    auto* s = holder->add(box("s", 10, 0, 20, 10));
    s->rotation = 90;  // the 20 x 10 box now spans x -10..0 and y 0..20 around (10, 0)

    // In holder's space the rotated box is moved by s's own x of 10, so -10..0 becomes 0..10: left
    // edge 0, width 10, height 20.
    Rect inHolder = s->boundsIn(holder);
    EXPECT_NEAR(inHolder.x, 0, 1e-9);
    EXPECT_NEAR(inHolder.w, 10, 1e-9);
    EXPECT_NEAR(inHolder.h, 20, 1e-9);
    // A null target means the outermost space, so holder's transform applies as well: 0 * 2 + 100
    // = 100 for the left edge and 10 * 2 = 20 for the width.
    Rect onStage = s->boundsIn(nullptr);
    EXPECT_NEAR(onStage.x, 100, 1e-9);
    EXPECT_NEAR(onStage.w, 20, 1e-9);
    // Content bounds are in holder's own space, before its scale, hence 10 and not 20.
    Rect holderOwn = holder->contentBounds();
    EXPECT_NEAR(holderOwn.w, 10, 1e-9);

    Drawing d;
    DrawItem it;
    it.kind = DrawItem::Kind::Ellipse;
    it.box = {0, 0, 20, 10};
    it.stroke.kind = Paint::Kind::Solid;
    // A stroke is centred on the outline, so half of it, 2, is added on each side: x goes from 0
    // to -2, the width to 20 + 4 and the height to 10 + 4.
    it.strokeWidth = 4;
    d.items.push_back(it);
    d.computeBounds();
    EXPECT_DOUBLE_EQ(d.bounds.x, -2);
    EXPECT_DOUBLE_EQ(d.bounds.w, 24);
    EXPECT_DOUBLE_EQ(d.bounds.h, 14);
}

TEST(Tree, HitTestPointShapeVersusBox) {
    Stage stage;
    // An L-shaped path: the box covers its empty corner, the shape does not.
    auto d = std::make_shared<Drawing>();
    DrawItem l;
    l.kind = DrawItem::Kind::Path;
    // Builds one path command. Close needs no point, so it is given zeros.
    auto pt = [](PathCommand::Op op, double x, double y) {
        PathCommand c;
        c.op = op;
        c.v[0] = x;
        c.v[1] = y;
        return c;
    };
    // The upright covers x 0..10 and y 0..50, the foot x 0..40 and y 40..50, which makes the
    // bounding box 40 x 50.
    l.path = {pt(PathCommand::Op::Move, 0, 0), pt(PathCommand::Op::Line, 10, 0),
              pt(PathCommand::Op::Line, 10, 40), pt(PathCommand::Op::Line, 40, 40),
              pt(PathCommand::Op::Line, 40, 50), pt(PathCommand::Op::Line, 0, 50),
              pt(PathCommand::Op::Close, 0, 0)};
    l.fill.kind = Paint::Kind::Solid;
    d->items.push_back(l);
    d->computeBounds();
    auto* s = stage.add(std::make_unique<Shape>(d));
    s->x = 100;
    s->y = 100;

    struct Case { double x, y; bool shape, box; };
    // Points are in stage coordinates and the shape sits at (100, 100). So (130, 110) is (30, 10)
    // locally: inside the 40 x 50 box, but right of the upright and above the foot.
    const Case cases[] = {
        {105, 105, true, true},    // in the upright
        {135, 145, true, true},    // in the foot
        {130, 110, false, true},   // the empty corner
        {95, 105, false, false},   // left of everything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The last argument picks the test: true asks for the painted outline, false for the
        // bounding box.
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, true), c.shape);
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, false), c.box);
    }

    // A fully transparent fill is a hit area: it counts.
    auto* hitArea = stage.add(std::make_unique<Shape>(testart::rect(0, 0, 10, 10, 0)));
    // Moved well clear of the L, which ends at x 140.
    hitArea->x = 300;
    EXPECT_TRUE(hitArea->hitTestPoint(305, 5, true));
}

TEST(Drawing, HitsEachItemKindByItsOutline) {
    auto item = [](DrawItem::Kind k, Rect b) {
        DrawItem it;
        it.kind = k;
        it.box = b;
        it.fill.kind = Paint::Kind::Solid;
        return it;
    };
    Drawing ellipse, rrect, ring, text, strokeOnly, evenOdd;
    ellipse.items = {item(DrawItem::Kind::Ellipse, {0, 0, 40, 20})};
    rrect.items = {item(DrawItem::Kind::RoundRect, {0, 0, 40, 40})};
    rrect.items[0].radius = 10;
    text.items = {item(DrawItem::Kind::Text, {0, 0, 50, 20})};
    text.items[0].fill = {};  // text hits by its box, whatever its paint
    strokeOnly.items = {item(DrawItem::Kind::Rect, {0, 0, 40, 40})};
    strokeOnly.items[0].fill = {};
    strokeOnly.items[0].stroke.kind = Paint::Kind::Solid;
    strokeOnly.items[0].strokeWidth = 4;
    // Two nested squares in one path: even-odd leaves a hole, nonzero does not.
    DrawItem sq;
    sq.kind = DrawItem::Kind::Path;
    sq.fill.kind = Paint::Kind::Solid;
    // Appends one closed square from (a, a) to (b, b) to the shared path. Both squares run in the
    // same direction, so their windings add up to 2 in the middle and nonzero fills it.
    auto square = [&](double a, double b) {
        for (auto [op, x, y] : {std::tuple{PathCommand::Op::Move, a, a}, {PathCommand::Op::Line, b, a},
                                {PathCommand::Op::Line, b, b}, {PathCommand::Op::Line, a, b},
                                {PathCommand::Op::Close, 0.0, 0.0}}) {
            PathCommand c;
            c.op = op;
            c.v[0] = x;
            c.v[1] = y;
            sq.path.push_back(c);
        }
    };
    square(0, 40);
    square(10, 30);
    // The item is copied here, before evenOdd is set, so ring keeps the nonzero rule while the
    // next copy gets the other one.
    ring.items = {sq};
    sq.evenOdd = true;
    evenOdd.items = {sq};
    // Radius, fills and strokes were changed after the items went in, so bounds are computed once
    // the items are final.
    for (Drawing* d : {&ellipse, &rrect, &ring, &text, &strokeOnly, &evenOdd}) d->computeBounds();

    struct Case { const char* what; const Drawing* d; Point p; bool hit; };
    // For the ellipse, (2, 2) gives 0.9^2 + 0.8^2 = 1.45, outside, and (39, 10) gives 0.95^2,
    // inside. The rounded corner is centred on (10, 10) with radius 10: (1, 1) is about 12.7 away
    // and (4, 4) about 8.5. The stroke covers x 38..42 around the right edge, so 41 hits.
    const Case cases[] = {
        {"ellipse centre", &ellipse, {20, 10}, true},
        {"ellipse box corner", &ellipse, {2, 2}, false},
        {"ellipse near the end", &ellipse, {39, 10}, true},
        {"rounded corner cut", &rrect, {1, 1}, false},
        {"rounded edge", &rrect, {0, 20}, true},
        {"rounded corner arc inside", &rrect, {4, 4}, true},
        {"nonzero fills the hole", &ring, {20, 20}, true},
        {"even-odd hole", &evenOdd, {20, 20}, false},
        {"even-odd band", &evenOdd, {5, 20}, true},
        {"text box", &text, {45, 15}, true},
        {"stroke on the edge", &strokeOnly, {41, 20}, true},
        {"unfilled middle", &strokeOnly, {20, 20}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.d->hits(c.p), c.hit) << c.what;
}

TEST(Listeners, OwnerKeysRegisterOnceAndDispatchSurvivesChangesMidway) {
    Container o;
    std::vector<std::string> ran;
    // The integers are never read; their addresses serve as two distinct owner keys.
    int ownerA = 0, ownerB = 0;
    o.addEventListener(EventType::Press, [&](Event&) { ran.push_back("a"); }, &ownerA);
    // Same event and same key as the line above, so this one is ignored and the first listener
    // stays.
    o.addEventListener(EventType::Press, [&](Event&) { ran.push_back("a again"); }, &ownerA);
    o.addEventListener(EventType::Press, [&](Event&) {
        ran.push_back("b");
        // Mid-dispatch: take off a later listener, add a new one.
        o.removeEventListener(EventType::Press, &ownerA);
        o.removeEventListener(EventType::Press, &ownerB);
        o.addEventListener(EventType::Press, [&](Event&) { ran.push_back("late"); });
    });
    o.addEventListener(EventType::Press, [&](Event&) { ran.push_back("removed"); }, &ownerB);

    Event e;
    e.type = EventType::Press;
    // "a" has already run when "b" removes it; ownerB's listener is removed before its turn and
    // stays silent; "late" is registered but waits for the next dispatch.
    o.dispatchHere(e);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    ran.clear();
    // "b" adds another "late" in this pass too, yet one is recorded, because the new one again has
    // to wait.
    o.dispatchHere(e);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "late"}));
}

TEST(Listeners, AListenerMayFreeItsOwnObject) {
    Container root;
    auto* c = root.add(std::make_unique<Container>());
    int after = 0;
    // The owning pointer returned by removeChild is discarded, so c is destroyed while its own
    // listener is still running.
    c->addEventListener(EventType::Click, [&](Event&) { root.removeChild(c); });  // freed now
    c->addEventListener(EventType::Click, [&](Event&) { ++after; });
    root.addEventListener(EventType::Click, [&](Event&) { ++after; });
    Event e;
    e.type = EventType::Click;
    c->dispatchBubbling(e);  // clean under ASan: nothing touches the freed object
    EXPECT_EQ(after, 1);     // the root still hears it; the freed object's rest do not
}
