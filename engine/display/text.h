#pragma once
#include <cstdint>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/drawing.h"

namespace engine {

// A text field. Its raster is rebuilt only when the string or the style changes.
class Text : public DisplayObject {
public:
    Text() = default;
    Text(std::string s, TextStyle st) : style(st), text_(std::move(s)) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& s) {
        if (s != text_) { text_ = s; ++version_; }
    }
    TextStyle style;
    uint64_t version() const { return version_; }

    Rect contentBounds() const override;
    bool hitsOwnShape(Point p) const override { return contentBounds().contains(p); }
    void paintSelf(Painter& p, const Matrix& world, double alpha) const override;

private:
    std::string text_;
    uint64_t version_ = 1;
};

}  // namespace engine
