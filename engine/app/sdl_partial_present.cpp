#include "engine/app/sdl_partial_present.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>
#include <initializer_list>

namespace engine {

namespace {

template <typename F>
F glFunction(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

bool softwareGl() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRenderer = 0x1F01;
    auto getString = glFunction<GetString>("glGetString");
    const char* name = getString ? reinterpret_cast<const char*>(getString(kRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, cpu)) return true;
    return false;
}

}  // namespace

SdlPartialPresent::SdlPartialPresent(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!window || !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
        !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11)
        return;
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using Extensions = const char* (*)(void*, int);
    constexpr int kScreen = 0x800C;
    auto currentContext = glFunction<CurrentContext>("glXGetCurrentContext");
    auto queryContext = glFunction<QueryContext>("glXQueryContext");
    auto extensions = glFunction<Extensions>("glXQueryExtensionsString");
    void* display = wm.info.x11.display;
    void* context = currentContext ? currentContext() : nullptr;
    int screen = 0;
    if (!display || !context || !queryContext || !extensions || queryContext(display, context, kScreen, &screen) != 0)
        return;
    const char* ext = extensions(display, screen);
    if (!ext || !std::strstr(ext, "GLX_MESA_copy_sub_buffer") || !softwareGl()) return;
    // Xlib is loaded already (SDL and GL use it); the window's size is asked of the server.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    geometry_ = x11 ? reinterpret_cast<Geometry>(dlsym(x11, "XGetGeometry")) : nullptr;
    if (x11) dlclose(x11);  // still held by SDL and GL
    if (!geometry_) return;
    display_ = display;
    window_ = wm.info.x11.window;
    copy_ = glFunction<CopySubBuffer>("glXCopySubBufferMESA");
}

bool SdlPartialPresent::present(const std::vector<PixelRect>& parts) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A rectangle outside GL's own buffer is an X error, which ends the process.
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned gw = 0, gh = 0, border = 0, depth = 0;
    if (!geometry_(display_, window_, &root, &x, &y, &gw, &gh, &border, &depth) || int(gw) != w || int(gh) != h)
        return false;
    SDL_RenderFlush(renderer_);
    for (const PixelRect& r : parts)
        if (r.w > 0 && r.h > 0) copy_(display_, window_, r.x, h - r.y - r.h, r.w, r.h);  // GL counts rows from the bottom
    return true;
}

}  // namespace engine
