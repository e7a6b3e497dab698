#pragma once
// SDL_mixer, opened when the first sound needs it instead of being linked: its codecs bring
// some thirty libraries with them, and loading those as the process starts cost every start,
// even one that never plays a sound, about 9 ms before the first frame.
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The mixer's functions used here, named as in SDL_mixer without the Mix_ prefix.
#define ENGINE_MIXER_CALLS(X)                                                                  \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels)                \
    X(ChannelFinished) X(HookMusicFinished) X(LoadWAV_RW) X(LoadMUS_RW) X(FreeChunk)           \
    X(FreeMusic) X(PlayChannelTimed) X(PlayMusic) X(Playing) X(PlayingMusic) X(Paused)         \
    X(PausedMusic) X(Pause) X(Resume) X(PauseMusic) X(ResumeMusic) X(HaltChannel) X(HaltMusic) \
    X(Volume) X(VolumeMusic) X(RegisterEffect) X(UnregisterEffect) X(UnregisterAllEffects)

struct MixerLibrary {
#define ENGINE_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    ENGINE_MIXER_CALLS(ENGINE_MIXER_MEMBER)
#undef ENGINE_MIXER_MEMBER
};

// The library, opened on the first call (safe from any thread); null when it cannot be, with
// the reason in `error`.
const MixerLibrary* mixerLibrary(std::string* error = nullptr);

}  // namespace engine
