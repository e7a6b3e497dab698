#pragma once
#include <optional>
#include <string>

#include "engine/display/stage.h"

namespace play {

// A target of a driver command: a dotted instance path, or "@X,Y" in stage coordinates.
struct Target {
    engine::DisplayObject* object = nullptr;  // null for a bare point
    engine::Point point;                      // where to press
};

// The first name is searched top-down in the shown tree, topmost first; the rest are
// children by name. Null if the path names nothing shown.
engine::DisplayObject* findPath(engine::Stage& stage, const std::string& path);

// Resolves a target to a press point on its shape; error text when it names nothing.
std::optional<Target> resolveTarget(engine::Stage& stage, const std::string& text, std::string& error);

}  // namespace play
