#pragma once
// The process's services for code that has no other way to reach them (game code reaches
// the platform only through these interfaces, so it runs the same under SDL and headless).
#include "engine/platform/services.h"
#include "engine/sound/sound_output.h"

namespace engine {

SoundOutput& soundOutput();  // a recording output until an app sets one
void setSoundOutput(SoundOutput* out);
Services& services();        // a headless stand-in until an app sets one
void setServices(Services* s);

}  // namespace engine
