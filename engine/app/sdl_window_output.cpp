#include "engine/app/sdl_window_output.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/app/image_compositor.h"
#include "engine/app/sdl_compositor.h"
#include "engine/app/sdl_partial_present.h"

namespace engine {

WindowRenderer chooseRenderer(const RendererFacts& f) {
    if (f.asked && std::strcmp(f.asked, "gl") == 0) return WindowRenderer::Gl;
    if (f.asked && std::strcmp(f.asked, "software") == 0) return WindowRenderer::Software;
    if (!f.x11) return WindowRenderer::Gl;
    if (f.alwaysSoftware && *f.alwaysSoftware && std::strcmp(f.alwaysSoftware, "0") != 0 &&
        std::strcmp(f.alwaysSoftware, "false") != 0)
        return WindowRenderer::Software;
    return f.directRendering || f.vendorGl ? WindowRenderer::Gl : WindowRenderer::Software;
}

namespace {

// A frame as the window shows it: opaque, whatever alpha the compositing left.
std::string writeWindowPng(Image img, const std::string& path) {
    for (auto& px : img.pixels) px |= 0xFF000000u;
    img.touch();
    return writePng(img, path);
}

// The window's X server, asked which of its extensions it has (a request, no GL).
void askX11(SDL_Window* window, RendererFacts& f) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return;
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    // Xlib is loaded already: SDL uses it.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    auto query = x11 ? reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension")) : nullptr;
    if (x11) dlclose(x11);  // still held by SDL
    if (!query) return;
    f.x11 = true;
    auto has = [&](const char* name) {
        int opcode = 0, event = 0, error = 0;
        return query(wm.info.x11.display, name, &opcode, &event, &error) != 0;
    };
    f.directRendering = has("DRI3") || has("DRI2");
    f.vendorGl = has("NV-GLX");
}

class GlOutput : public SdlWindowOutput {
public:
    GlOutput(SDL_Window* window, SDL_Renderer* renderer)
        : renderer_(renderer), compositor_(renderer), partial_(window, renderer) {
        compositor_.keepFrames(partial_.available());
    }
    ~GlOutput() override {
        compositor_.clear();
        SDL_DestroyRenderer(renderer_);
    }
    WindowRenderer renderer() const override { return WindowRenderer::Gl; }
    void beginFrame(int& w, int& h) override { SDL_GetRendererOutputSize(renderer_, &w, &h); }
    PlannedCompositor& compositor() override { return compositor_; }
    void endFrame() override { compositor_.endFrame(); }

    // The back buffer, read before it is presented.
    std::string saveFrame(const std::string& path) override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Image img(w, h);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), w * 4) != 0)
            return std::string("cannot read the frame back: ") + SDL_GetError();
        return writeWindowPng(std::move(img), path);
    }

    void present(bool whole) override {
        // Where only what changed is sent, a window event or a new size sends all of it the
        // usual way, after which the back buffer holds nothing to build on.
        if (whole || !partial_.available() || !partial_.present(compositor_.redrawn())) {
            SDL_RenderPresent(renderer_);
            if (partial_.available()) compositor_.targetLost();
        }
    }

private:
    SDL_Renderer* renderer_;
    SdlCompositor compositor_;
    SdlPartialPresent partial_;
};

// The frame is composed in an image that keeps it; the window's surface (which SDL sends to
// the X server itself) gets the parts that changed.
class SoftwareOutput : public SdlWindowOutput {
public:
    explicit SoftwareOutput(SDL_Window* window) : window_(window) {}
    bool open() { return (surface_ = SDL_GetWindowSurface(window_)) != nullptr; }
    WindowRenderer renderer() const override { return WindowRenderer::Software; }

    void beginFrame(int& w, int& h) override {
        // A resize makes SDL drop the surface; it is asked for again each frame.
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (s != surface_) compositor_.targetLost();
        surface_ = s;
        w = s ? s->w : 0;
        h = s ? s->h : 0;
        compositor_.resize(w, h);
    }
    PlannedCompositor& compositor() override { return compositor_; }
    void endFrame() override {}

    std::string saveFrame(const std::string& path) override {
        return writeWindowPng(compositor_.frame(), path);
    }

    void present(bool whole) override {
        const Image& f = compositor_.frame();
        if (!surface_ || surface_->w != f.width || surface_->h != f.height) {
            compositor_.targetLost();
            return;
        }
        rects_.clear();
        if (whole)
            rects_.push_back({0, 0, f.width, f.height});
        else
            for (const PixelRect& r : compositor_.redrawn()) rects_.push_back({r.x, r.y, r.w, r.h});
        if (rects_.empty()) return;
        if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) {
            compositor_.targetLost();
            return;
        }
        Uint32 format = surface_->format->format;
        // The frame is opaque, so its ARGB words are the surface's XRGB ones as they stand.
        bool same = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
        for (const SDL_Rect& r : rects_) {
            const uint32_t* from = &f.pixels[size_t(r.y) * f.width + r.x];
            auto* to = static_cast<uint8_t*>(surface_->pixels) + size_t(r.y) * surface_->pitch +
                       size_t(r.x) * surface_->format->BytesPerPixel;
            if (same) {
                for (int y = 0; y < r.h; ++y)
                    std::memcpy(to + size_t(y) * surface_->pitch, from + size_t(y) * f.width, size_t(r.w) * 4);
            } else {
                SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, f.width * 4, format, to, surface_->pitch);
            }
        }
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) != 0) compositor_.targetLost();
    }

private:
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    ImageCompositor compositor_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<SdlWindowOutput> SdlWindowOutput::open(SDL_Window* window) {
    RendererFacts facts;
    facts.asked = std::getenv("MOSSBURY_RENDERER");
    facts.alwaysSoftware = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    askX11(window, facts);
    if (chooseRenderer(facts) == WindowRenderer::Software) {
        // SDL would otherwise put the window's surface on a GL texture of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        auto out = std::make_unique<SoftwareOutput>(window);
        if (out->open()) return out;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return nullptr;
    return std::make_unique<GlOutput>(window, r);
}

}  // namespace engine
