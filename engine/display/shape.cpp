/*
 * Hands a shape's drawing to the painter; a null drawing paints nothing.
 */
#include "engine/display/shape.h"

#include "engine/render/painter.h"

namespace engine {

void Shape::paintSelf(Painter& p, const Matrix& world, double alpha) const {
    if (drawing) p.drawDrawing(*drawing, world, alpha);
}

}  // namespace engine
