// Sound effects by key, and sounds on the controller directly.
#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "levels/framework/Level_Mossbury.h"

// Silent once the level has ended or its clock is at zero, for stop keys too; an unknown key is
// ignored.
void Level_Mossbury::playEffects(const std::string& mySound) {
    if (endGame || levelTime <= 0) return;
    auto it = effects.find(mySound);
    if (it == effects.end()) return;
    switch (it->second.kind) {
        case Effect::Kind::Play: playSound(it->second.sound); break;
        case Effect::Kind::Stop: stopSound(it->second.sound); break;
        // Lets a level mute a shared key by giving it an entry of this kind.
        case Effect::Kind::Nothing: break;
    }
}

// Unlike playEffects, this does not look at `endGame` or the clock.
void Level_Mossbury::playSound(int id) {
    if (Mossbury::soundController) Mossbury::soundController->playSound(id);
}

void Level_Mossbury::stopSound(int id) {
    if (Mossbury::soundController) Mossbury::soundController->stopSound(id);
}

void Level_Mossbury::stopAllSoundEffects() {
    if (Mossbury::soundController) Mossbury::soundController->stopAllSoundEffects();
}
