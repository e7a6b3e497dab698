#pragma once
// Hand-built art for the engine tests: rectangles and timelines made in code.
#include <memory>
#include <string>

#include "engine/display/clip_def.h"
#include "engine/display/shape.h"

namespace testart {

inline std::shared_ptr<engine::Drawing> rect(double x, double y, double w, double h,
                                             double alpha = 1) {
    auto d = std::make_shared<engine::Drawing>();
    engine::DrawItem it;
    it.kind = engine::DrawItem::Kind::Rect;
    it.box = {x, y, w, h};
    it.fill.kind = engine::Paint::Kind::Solid;
    it.fill.color = {1, 0, 0, alpha};
    d->items.push_back(it);
    d->computeBounds();
    return d;
}

inline std::unique_ptr<engine::Shape> box(const std::string& name, double x, double y, double w,
                                          double h) {
    auto s = std::make_unique<engine::Shape>(rect(0, 0, w, h));
    s->name = name;
    s->x = x;
    s->y = y;
    return s;
}

inline engine::ChildDef drawingChild(const std::string& name, int from, int to,
                                     std::shared_ptr<const engine::Drawing> d = rect(0, 0, 10, 10)) {
    engine::ChildDef c;
    c.kind = engine::ChildDef::Kind::Drawing;
    c.name = name;
    c.from = from;
    c.to = to;
    c.keys = {engine::ChildKey{from}};
    c.drawing = std::move(d);
    return c;
}

inline engine::ChildDef symbolChild(const std::string& name, int from, int to,
                                    std::shared_ptr<const engine::ClipDef> sym) {
    engine::ChildDef c;
    c.kind = engine::ChildDef::Kind::Symbol;
    c.name = name;
    c.from = from;
    c.to = to;
    c.keys = {engine::ChildKey{from}};
    c.symbol = std::move(sym);
    return c;
}

inline std::shared_ptr<engine::ClipDef> timeline(const std::string& name, int frames) {
    auto d = std::make_shared<engine::ClipDef>();
    d->name = name;
    d->file = "test.json";
    d->totalFrames = frames;
    return d;
}

}  // namespace testart
