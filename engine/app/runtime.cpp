#include "engine/app/runtime.h"

#include "engine/app/headless_services.h"
#include "engine/sound/recording_sound_output.h"

namespace engine {

namespace {

SoundOutput* currentSound = nullptr;
Services* currentServices = nullptr;

}  // namespace

SoundOutput& soundOutput() {
    static RecordingSoundOutput fallback;
    return currentSound ? *currentSound : fallback;
}

void setSoundOutput(SoundOutput* out) { currentSound = out; }

Services& services() {
    static HeadlessServices fallback;
    return currentServices ? *currentServices : fallback;
}

void setServices(Services* s) { currentServices = s; }

}  // namespace engine
