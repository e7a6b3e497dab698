#pragma once
#include <array>

// One row of the asset tables: the asset's name, its volume factor and whether it loops.
struct SoundAsset {
    const char* asset;
    double factor;
    bool loops;
};

// By music number (0..6) and by sound number (0..64).
extern const std::array<SoundAsset, 7> kMusicAssets;
extern const std::array<SoundAsset, 65> kSoundAssets;
