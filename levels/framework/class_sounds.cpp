/*
 * Builds the sound-effect table a level starts from: a fixed set of shared keys, each bound to
 * playing or stopping one controller sound, with the level's own entries then laid over it.
 */
#include "levels/framework/class_sounds.h"

#include "audio/SoundController_Mossbury.h"

using SC = SoundController_Mossbury;

// An empty `own` gives the shared table unchanged. A key the shared set lacks is simply added,
// while one it has, such as "click", is replaced as a whole, kind and sound together.
EffectTable classOfThreeEffects(EffectTable own) {
    EffectTable effects = {
        {"cry", playOf(SC::SOUND_CRY)},           {"stopCry", stopOf(SC::SOUND_CRY)},
        {"sob", playOf(SC::SOUND_SOB)},           {"stopSob", stopOf(SC::SOUND_SOB)},
        {"sob1", playOf(SC::SOUND_SOB1)},         {"stopSob1", stopOf(SC::SOUND_SOB1)},
        {"sob2", playOf(SC::SOUND_SOB2)},         {"stopSob2", stopOf(SC::SOUND_SOB2)},
        {"watch", playOf(SC::SOUND_WATCH)},       {"watch1", playOf(SC::SOUND_WATCH1)},
        {"watch2", playOf(SC::SOUND_WATCH2)},     {"tense", playOf(SC::SOUND_TENSED)},
        {"tense1", playOf(SC::SOUND_TENSED1)},    {"tense2", playOf(SC::SOUND_TENSED2)},
        {"laugh", playOf(SC::SOUND_LAUGH)},       {"laugh1", playOf(SC::SOUND_LAUGH1)},
        {"laugh2", playOf(SC::SOUND_LAUGH2)},     {"stopLaugh", stopOf(SC::SOUND_LAUGH)},
        {"stopLaugh1", stopOf(SC::SOUND_LAUGH1)}, {"stopLaugh2", stopOf(SC::SOUND_LAUGH2)},
        {"click", playOf(SC::SOUND_CLICK)},       {"drop", playOf(SC::SOUND_DROP)},
        {"clap", playOf(SC::SOUND_CLAP)},
    };
    // The level's own keys win where a level means something else by a shared one.
    for (auto& [key, effect] : own) effects[key] = effect;
    return effects;
}
