#pragma once
// Presents only the part of a frame that changed, where GL is done on the CPU under X
// (Mesa's llvmpipe): there a present is a copy of the whole window's pixels, and most
// frames change a small part of it. The back buffer is then not swapped but copied out by
// rectangles (GLX_MESA_copy_sub_buffer), so it keeps every pixel of the last frame and only
// what changed need be drawn again. With a real GPU, or anything else, it is not available
// and frames are presented whole, in step with the display.
#include <SDL.h>

#include <vector>

#include "engine/render/image_blit.h"

namespace engine {

class SdlPartialPresent {
public:
    SdlPartialPresent(SDL_Window* window, SDL_Renderer* renderer);
    bool available() const { return copy_ != nullptr; }
    // Sends these parts (window pixels, from the top-left) of the back buffer to the window.
    // False when it could not: the window has just changed size and SDL does not know yet.
    bool present(const std::vector<PixelRect>& parts);

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
    using Geometry = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                             unsigned* w, unsigned* h, unsigned* border, unsigned* depth);
    SDL_Renderer* renderer_;
    void* display_ = nullptr;
    unsigned long window_ = 0;
    CopySubBuffer copy_ = nullptr;
    Geometry geometry_ = nullptr;
};

}  // namespace engine
