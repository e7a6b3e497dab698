#include "busy_stage.h"

#include <cmath>
#include <random>

#include "engine/art/art_library.h"
#include "engine/display/shape.h"

using namespace engine;

namespace bench {

namespace {

Paint solid(double r, double g, double b, double a = 1) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = {r, g, b, a};
    return p;
}

// Sizes as in a level: mostly small parts (eyes, buttons, fruit), some props, a few big ones.
double propSize(int i, double r) {
    if (i % 10 == 0) return 70 + 70 * r;
    if (i % 10 < 4) return 30 + 40 * r;
    return 12 + 18 * r;
}

// One of a few dozen props: a blob with a gradient, an outline and a highlight path.
std::shared_ptr<Drawing> prop(std::mt19937& rng, int i) {
    std::uniform_real_distribution<double> u(0, 1);
    auto d = std::make_shared<Drawing>();
    d->name = "bench prop " + std::to_string(i);
    double w = propSize(i, u(rng)), h = w * (0.7 + 0.6 * u(rng));
    DrawItem body;
    body.kind = i % 3 == 0 ? DrawItem::Kind::Ellipse : DrawItem::Kind::RoundRect;
    body.box = {-w / 2, -h / 2, w, h};
    body.radius = 10;
    body.fill.kind = Paint::Kind::Radial;
    body.fill.p0 = {-w / 5, -h / 5};
    body.fill.r0 = 2;
    body.fill.p1 = {0, 0};
    body.fill.r1 = std::max(w, h) / 2;
    body.fill.stops = {{0, {1, 1, 1, 1}}, {1, {u(rng), u(rng), u(rng), 1}}};
    body.stroke = solid(0.54, 0.35, 0.27);
    body.strokeWidth = 3;
    DrawItem shine;
    shine.kind = DrawItem::Kind::Path;
    shine.path = {{PathCommand::Op::Move, {-w / 3, -h / 4}},
                  {PathCommand::Op::Quad, {0, -h / 2.5, w / 3, -h / 4}},
                  {PathCommand::Op::Cubic, {w / 4, 0, -w / 4, 0, -w / 3, -h / 4}},
                  {PathCommand::Op::Close, {}}};
    shine.fill = solid(1, 1, 1, 0.5);
    shine.stroke = solid(1, 1, 1, 0.8);
    shine.strokeWidth = 2;
    d->items = {body, shine};
    d->computeBounds();
    return d;
}

std::shared_ptr<Drawing> room() {
    auto d = std::make_shared<Drawing>();
    d->name = "bench room";
    DrawItem wall;
    wall.kind = DrawItem::Kind::Rect;
    wall.box = {0, 0, 800, 480};
    wall.fill.kind = Paint::Kind::Linear;
    wall.fill.p1 = {0, 480};
    wall.fill.stops = {{0, {1, 0.96, 0.88, 1}}, {1, {0.91, 0.79, 0.63, 1}}};
    d->items.push_back(wall);
    d->computeBounds();
    return d;
}

}  // namespace

BusyStage::BusyStage() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    art().clear();
    art().loadFile(std::string(MOSSBURY_SOURCE_DIR) + "/art/palette.json");
    art().loadFile(std::string(MOSSBURY_SOURCE_DIR) + "/art/samples/demo.json");

    stage.add(std::make_unique<Shape>(room()));
    ++shapes;
    std::vector<std::shared_ptr<Drawing>> kinds;
    for (int i = 0; i < 40; ++i) kinds.push_back(prop(rng, i));
    for (int i = 0; i < 300; ++i) {
        auto* s = stage.add(std::make_unique<Shape>(kinds[i % kinds.size()]));
        s->x = 800 * u(rng);
        s->y = 480 * u(rng);
        s->alpha = i % 7 == 0 ? 0.7 : 1;
        // A quarter of them move: turning, growing, drifting (tweens, drags, pop-ins).
        if (i % 4 == 0) {
            s->rotation = 360 * u(rng);
            s->scaleX = s->scaleY = 0.7 + 0.5 * u(rng);
            moving.push_back(s);
        }
        ++shapes;
    }
    for (int i = 0; i < 20; ++i) {
        auto clip = art().make(i % 2 ? "DemoBall" : "DemoKid");
        clip->x = 40 + 38 * i;
        clip->y = 300 + 150 * u(rng);
        clip->scaleX = clip->scaleY = 0.5 + 0.3 * u(rng);
        stage.addChild(std::move(clip));
        ++clips;
    }
    for (int i = 0; i < 10; ++i) {
        TextStyle st;
        st.size = 18 + 2 * i;
        st.bold = i % 2;
        st.width = 180;
        st.align = TextAlign::Center;
        auto* t = stage.add(std::make_unique<Text>(i == 0 ? "0" : "Well done, Tilly!", st));
        t->x = 20 + 75 * i;
        t->y = 20 + 40 * (i % 3);
        texts.push_back(t);
    }
}

void BusyStage::tick() {
    ++ticks;
    stage.tick();
    for (size_t i = 0; i < moving.size(); ++i) {
        auto* p = moving[i];
        p->rotation += 3;
        p->x += 2 * std::sin(ticks * 0.1 + i);
        p->scaleX = p->scaleY = 0.9 + 0.25 * std::sin(ticks * 0.2 + i);
    }
    if (ticks % 12 == 0) texts[0]->setText(std::to_string(ticks / 12));
}

}  // namespace bench
