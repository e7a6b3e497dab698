#pragma once
// The browser loop: an 800 x 480 stage stretched over the page's canvas (the aspect ratio is
// not kept, as on the desktop), a fixed tick clock driven by requestAnimationFrame, mouse,
// touch and pen as one pointer (each tap delivered once), Escape as the back key, the page's
// visibility as activation, full screen and landscape offered on the first touch.
#include <functional>
#include <string>

#include "engine/display/stage.h"

namespace engine {

struct WebAppOptions {
    int tickRate = 24;
    std::string canvasId = "stage";  // the page's <canvas>
    bool ticking = true;             // false: the stage is drawn as set up, never ticked
    // Work left for after the first frame, done a piece at a time in browser frames that
    // draw nothing; returns whether any is left.
    std::function<bool()> between;
};

// Starts the loop and returns: the browser drives it from then on. `setup` builds the
// stage's content once sound and services exist.
void runWebApp(const WebAppOptions& opts, const std::function<void(Stage&)>& setup);

// The stage being run (null before runWebApp).
Stage* webStage();

}  // namespace engine
