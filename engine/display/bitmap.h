#pragma once
#include <memory>

#include "engine/display/display_object.h"
#include "engine/render/image.h"

namespace engine {

// A still picture on the tree (the pause screen's snapshot of the level).
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<Image> img) : image(std::move(img)) {}
    std::shared_ptr<Image> image;

    Rect contentBounds() const override {
        return image ? Rect{0, 0, double(image->width), double(image->height)} : Rect{};
    }
    bool hitsOwnShape(Point p) const override { return contentBounds().contains(p); }
    void paintSelf(Painter& p, const Matrix& world, double alpha) const override;
};

}  // namespace engine
