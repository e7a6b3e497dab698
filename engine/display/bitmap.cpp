#include "engine/display/bitmap.h"

#include "engine/render/painter.h"

namespace engine {

void Bitmap::paintSelf(Painter& p, const Matrix& world, double alpha) const {
    if (image) p.drawImage(*image, world, alpha);
}

}  // namespace engine
