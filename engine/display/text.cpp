#include "engine/display/text.h"

#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"

namespace engine {

Rect Text::contentBounds() const {
    // A fixed box wins over the measured text: it is what the artist laid out for touches.
    Rect r = rasterizer().measureText(text_, style);
    if (style.width > 0) { r.x = 0; r.w = style.width; }
    if (style.height > 0) { r.y = 0; r.h = style.height; }
    return r;
}

void Text::paintSelf(Painter& p, const Matrix& world, double alpha) const {
    if (!text_.empty()) p.drawText(text_, style, world, alpha, this, version_);
}

}  // namespace engine
