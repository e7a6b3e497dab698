#include "engine/render/painter.h"

#include "engine/display/container.h"

namespace engine {

void paintTree(const DisplayObject& root, Painter& painter, const Matrix& base, double alpha) {
    if (!root.visible) return;
    double a = alpha * root.alpha;
    // Opacity multiplies down, so nothing below a see-through object can show.
    if (a <= 0) return;
    Matrix world = base * root.localMatrix();
    auto* c = root.asContainer();
    if (c && painter.drawGroup(root, world, a)) return;
    root.paintSelf(painter, world, a);
    if (c)
        for (int i = 0; i < c->numChildren(); ++i) paintTree(*c->childAt(i), painter, world, a);
}

void paintAtStagePosition(const DisplayObject& root, Painter& painter, const Matrix& base) {
    // Ancestors place the subtree; their visibility and opacity do not apply (the pause
    // screen takes a picture of a level it has just hidden).
    Matrix parentWorld = root.parent() ? root.parent()->worldMatrix() : Matrix{};
    paintTree(root, painter, base * parentWorld, 1);
}

}  // namespace engine
