#pragma once
#include <array>

#include "audio/SoundController_Mossbury.h"

// One row of the asset tables: the number it is played by, the asset's name, its volume
// factor and whether it loops.
struct SoundAsset {
    int id;
    const char* asset;
    double factor;
    bool loops;
};

// By music number and by sound number.
extern const std::array<SoundAsset, SoundController_Mossbury::MUSIC_COUNT> kMusicAssets;
extern const std::array<SoundAsset, SoundController_Mossbury::SOUND_COUNT> kSoundAssets;
