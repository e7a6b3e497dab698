#pragma once
// The desktop loop: an 800 x 480 stage stretched over a resizable window (the aspect ratio
// is not kept), F11 full screen, mouse and touch as one pointer, Escape / Android back as
// the back key, focus as activation, a fixed tick clock; a frame is painted only after a tick,
// an input or a window event, and presented only if it differs from the one on screen.
#include <functional>
#include <string>

#include "engine/display/stage.h"

namespace engine {

struct SdlAppOptions {
    std::string title = "Mossbury";
    int tickRate = 24;
    int windowWidth = 800, windowHeight = 480;
    bool fullScreen = false;           // open full screen (F11 still switches)
    int maxFrames = 0;                 // stop after this many presented frames (tests); 0 = run
    std::string screenshotPath;        // with maxFrames: write the last frame as PNG
    // Work that can wait until the first frame is up, done in slices: called after each
    // painted frame until it sets `done`. An error text it returns ends the app with that
    // message and exit code 2.
    std::function<std::string(bool& done)> betweenFrames;
    // The process ends right after the app: the sound device is left for its end to close,
    // which is about 50 ms sooner than SDL closes it.
    bool processEndsWithApp = false;
};

// Runs until the app exits or the window closes; `setup` builds the stage's content once the
// window, sound and services exist. Returns the process exit code.
int runSdlApp(const SdlAppOptions& opts, const std::function<void(Stage&)>& setup);

}  // namespace engine
