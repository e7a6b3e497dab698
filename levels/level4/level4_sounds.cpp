// The play things' sounds take turns: one activity sound at a time, the newest winning. A
// ride cut off by a newer activity stays silent until a child is put on it again.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

namespace {

struct Activity {
    const char* key;
    int sound;
    bool Step4_Mossbury::*mayPlay;  // rides only: cleared when the ride is cut off
};

const Activity kActivities[] = {
    {"horse", SC::SOUND_HORSE, &Step4_Mossbury::sndHorse},
    {"cycle", SC::SOUND_CYCLE, &Step4_Mossbury::sndCycle},
    {"swing", SC::SOUND_SWING, &Step4_Mossbury::sndSwing},
    {"bob", SC::SOUND_DOLL, nullptr},
    {"car", SC::SOUND_CAR, nullptr},
    {"drum", SC::SOUND_DRUM, nullptr},
};

const Activity* activity(const std::string& key) {
    for (const Activity& a : kActivities)
        if (key == a.key) return &a;
    return nullptr;
}

}  // namespace

void Step4_Mossbury::playEffects(const std::string& mySound) {
    if (endGame || levelTime <= 0) return;
    if (mySound == "jump") {
        stopSoundEffects1(currentSnd);
        playSound(SC::SOUND_JUMP);
        return;
    }
    const Activity* a = activity(mySound);
    if (!a) {
        Level_Mossbury::playEffects(mySound);
        return;
    }
    if (a->mayPlay) {
        if (!(this->*a->mayPlay)) return;
        if (currentSnd != mySound) stopSoundEffects1(currentSnd);
    } else {
        stopSoundEffects1(currentSnd);
    }
    playSound(a->sound);
    currentSnd = mySound;
}

// The drum is cut off like the others, so that a ride or the toy started while the boy
// drums never sounds together with it.
void Step4_Mossbury::stopSoundEffects1(const std::string& mySound1) {
    const Activity* a = activity(mySound1);
    if (!a) return;
    stopSound(a->sound);
    if (a->mayPlay) this->*a->mayPlay = false;
}
