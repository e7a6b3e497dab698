#pragma once
// Where the window's frames are drawn: SDL's GL renderer or, where GL would be done on the
// CPU, our own compositor into an image whose changed parts are copied to the window's
// surface (no GL loaded at all: Mesa's CPU renderer costs more memory, start-up and CPU than
// composing this game's frames ourselves). Both show the same pixels.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/planned_compositor.h"

namespace engine {

enum class WindowRenderer { Gl, Software };

// What the choice is made from, learnt without loading GL.
struct RendererFacts {
    const char* asked = nullptr;          // $MOSSBURY_RENDERER: "gl" or "software" forces one
    const char* alwaysSoftware = nullptr;  // $LIBGL_ALWAYS_SOFTWARE: Mesa is told to draw on the CPU
    bool x11 = false;                      // the window is on an X server...
    bool directRendering = false;          // ...that offers DRI3 or DRI2 (a GPU driver may be there)
    bool vendorGl = false;                 // ...or a vendor's own GL (NVIDIA's offers neither)
};
// Software only where GL surely would be: on X with no way for a GPU driver to draw, or with
// Mesa told to draw on the CPU. Everywhere else (a GPU, Wayland, Android) GL, as it keeps in
// step with the display.
WindowRenderer chooseRenderer(const RendererFacts& f);

class SdlWindowOutput {
public:
    // Chooses and opens the output for the window; null (with SDL's error) when none opens.
    static std::unique_ptr<SdlWindowOutput> open(SDL_Window* window);
    virtual ~SdlWindowOutput() = default;
    virtual WindowRenderer renderer() const = 0;
    // The coming frame's size in pixels.
    virtual void beginFrame(int& w, int& h) = 0;
    virtual PlannedCompositor& compositor() = 0;
    // After the frame was shown or skipped.
    virtual void endFrame() = 0;
    // The frame just shown, as a PNG; an error text, empty on success.
    virtual std::string saveFrame(const std::string& path) = 0;
    // Puts the frame just shown in the window: all of it when `whole` (the window was exposed
    // or resized), else the parts that changed.
    virtual void present(bool whole) = 0;
};

}  // namespace engine
