// The scripted frames of the screens' art.
#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "game/script_bindings.h"
#include "screens/screen_kit.h"

using SC = SoundController_Mossbury;

namespace {

// The cleared frame of a result screen silences it, music included.
void silenceResult(engine::Clip&) {
    stopAllSfx();
    if (Mossbury::soundController) Mossbury::soundController->stopMusic(-1);
}

}  // namespace

std::vector<ScriptBinding> screenScripts() {
    return {
        {"Welcome_Mossbury", "", 2, [](engine::Clip&) { stopAllSfx(); }},
        // The laughing baby: silent at rest, quiet again at frame 96, frames 2 to 102 repeat.
        {"Welcome_Mossbury", "animBaby", 1, [](engine::Clip&) { stopSfx(SC::SOUND_LAUGH); }},
        {"Welcome_Mossbury", "animBaby", 96, [](engine::Clip&) { stopSfx(SC::SOUND_LAUGH); }},
        {"Welcome_Mossbury", "animBaby", 102, [](engine::Clip& baby) { baby.gotoAndPlay(2); }},
        {"YouWin_Mossbury", "", 2, silenceResult},
        {"YouLose_Mossbury", "", 2, silenceResult},
    };
}
