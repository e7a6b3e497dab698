// Still pictures in the browser, as on the desktop: the subtree's vectors drawn straight onto
// the picture (here a canvas of its own).
#include "engine/display/display_object.h"
#include "engine/render/cairo_backend.h"  // declares stillPicture / drawInto; no cairo in it
#include "engine/render/web_canvas.h"

namespace engine {

std::shared_ptr<Image> stillPicture(const DisplayObject& subtree, int width, int height) {
    auto img = web::makeCanvasImage(width, height, true);
    drawInto(*img, subtree);
    return img;
}

void drawInto(Image& target, const DisplayObject& subtree) {
    if (target.width <= 0 || target.height <= 0) return;
    DirectCairoPainter p(target);
    paintAtStagePosition(subtree, p, Matrix::scale(target.width / 800.0, target.height / 480.0));
}

}  // namespace engine
