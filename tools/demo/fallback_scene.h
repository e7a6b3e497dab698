#pragma once
#include "engine/display/stage.h"

namespace demo {

// A small scene made in code, for when the sample art can't be loaded: a sky, a turning
// sun, and a ball to drag about.
void buildFallbackScene(engine::Stage& stage);

}  // namespace demo
