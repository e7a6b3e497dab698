#pragma once
#include <memory>

#include "engine/display/display_object.h"
#include "engine/display/drawing.h"

namespace engine {

// A vector picture. Rasterised once per drawing scale and then composed from the cache.
class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(std::shared_ptr<const Drawing> d) : drawing(std::move(d)) {}
    std::shared_ptr<const Drawing> drawing;

    Rect contentBounds() const override { return drawing ? drawing->bounds : Rect{}; }
    bool hitsOwnShape(Point p) const override { return drawing && drawing->hits(p); }
    void paintSelf(Painter& p, const Matrix& world, double alpha) const override;
};

}  // namespace engine
