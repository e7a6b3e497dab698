#include "tools/play/target_path.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/find_path.h"
#include "tools/play/script_line.h"

namespace play {
namespace {

bool within(const engine::DisplayObject* o, const engine::DisplayObject* ancestor) {
    for (auto* p = o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// A press at p reaches `target` if the picked object is the target, lies inside it, or is
// an ancestor that takes presses on its parts' behalf.
bool pressReaches(engine::Stage& stage, engine::DisplayObject* target, engine::Point p) {
    auto* picked = stage.pick(p.x, p.y);
    if (!picked) return false;
    return within(picked, target) || within(target, picked);
}

}  // namespace

engine::DisplayObject* findPath(engine::Stage& stage, const std::string& path) {
    return engine::findPath(stage, path, engine::PathSearch::TopmostShown);
}

std::optional<Target> resolveTarget(engine::Stage& stage, const std::string& text, std::string& error) {
    error.clear();
    engine::Point at;
    if (parsePoint(text, at, error)) return Target{nullptr, at};
    if (!error.empty()) return std::nullopt;
    auto* o = findPath(stage, text);
    if (!o) {
        error = "\"" + excerpt(text) + "\" names nothing shown";
        return std::nullopt;
    }
    engine::Rect b = o->boundsIn(nullptr);
    engine::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    if (b.empty()) return Target{o, {o->localToGlobal({0, 0})}};
    // Grid points on the shape, nearest the centre first, where a press really lands on it.
    const int n = 24;
    std::optional<engine::Point> best;
    double bestD = 1e300;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            engine::Point p{b.x + b.w * i / n, b.y + b.h * j / n};
            if (!o->hitTestPoint(p.x, p.y, true) || !pressReaches(stage, o, p)) continue;
            double d = std::hypot(p.x - centre.x, p.y - centre.y);
            if (d < bestD) { bestD = d; best = p; }
        }
    }
    return Target{o, best.value_or(centre)};
}

}  // namespace play
