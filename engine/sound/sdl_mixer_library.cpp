#include "engine/sound/sdl_mixer_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

struct Opened {
    MixerLibrary calls;
    std::string error;
    bool ok = false;
};

Opened open() {
    Opened o;
    // The name the library's runtime package installs, as a link would have recorded it.
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        o.error = std::string("cannot open SDL_mixer: ") + (why ? why : "unknown reason");
        return o;
    }
#define ENGINE_MIXER_FIND(name)                                                                 \
    o.calls.name = reinterpret_cast<decltype(o.calls.name)>(dlsym(lib, "Mix_" #name));        \
    if (!o.calls.name) {                                                                        \
        o.error = "SDL_mixer has no Mix_" #name;                                                \
        return o;                                                                               \
    }
    ENGINE_MIXER_CALLS(ENGINE_MIXER_FIND)
#undef ENGINE_MIXER_FIND
    o.ok = true;
    return o;
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string* error) {
    static const Opened opened = open();  // the library stays loaded for the process
    if (error) *error = opened.error;
    return opened.ok ? &opened.calls : nullptr;
}

}  // namespace engine
