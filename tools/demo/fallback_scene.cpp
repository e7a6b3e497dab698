#include "tools/demo/fallback_scene.h"

#include <memory>

#include "engine/display/shape.h"

namespace demo {

namespace {

using engine::Color;
using engine::DrawItem;

std::shared_ptr<engine::Drawing> drawing(std::initializer_list<DrawItem> items) {
    auto d = std::make_shared<engine::Drawing>();
    d->items = items;
    d->computeBounds();
    return d;
}

DrawItem item(DrawItem::Kind kind, engine::Rect box, Color fill, Color stroke = {0, 0, 0, 0},
              double width = 0) {
    DrawItem it;
    it.kind = kind;
    it.box = box;
    it.radius = 24;
    it.fill.kind = engine::Paint::Kind::Solid;
    it.fill.color = fill;
    if (width > 0) {
        it.stroke.kind = engine::Paint::Kind::Solid;
        it.stroke.color = stroke;
        it.strokeWidth = width;
    }
    return it;
}

engine::Shape* add(engine::Container& parent, std::shared_ptr<engine::Drawing> d, double x, double y) {
    auto s = std::make_unique<engine::Shape>(std::move(d));
    s->x = x;
    s->y = y;
    return parent.add(std::move(s));
}

}  // namespace

void buildFallbackScene(engine::Stage& stage) {
    const Color ink{0.231, 0.231, 0.345, 1};
    add(stage, drawing({item(DrawItem::Kind::Rect, {0, 0, 800, 480}, {0.80, 0.92, 0.98, 1}),
                        item(DrawItem::Kind::Rect, {0, 360, 800, 120}, {0.62, 0.82, 0.50, 1})}),
        0, 0);

    auto* sun = add(stage, drawing({item(DrawItem::Kind::RoundRect, {-50, -50, 100, 100}, {1, 0.84, 0.35, 1}, ink, 4)}),
                    660, 100);
    sun->addEventListener(engine::EventType::Enter, [sun](engine::Event&) { sun->rotation += 3; });

    auto* ball = add(stage, drawing({item(DrawItem::Kind::Ellipse, {-40, -40, 80, 80}, {0.93, 0.42, 0.45, 1}, ink, 4)}),
                     400, 300);
    ball->buttonMode = true;
    ball->name = "ball";
    ball->addEventListener(engine::EventType::Press, [&stage, ball](engine::Event&) {
        stage.attachToPointer(ball);
    });
    stage.addEventListener(engine::EventType::Release, [&stage](engine::Event&) {
        stage.detachFromPointer();
    });
}

}  // namespace demo
