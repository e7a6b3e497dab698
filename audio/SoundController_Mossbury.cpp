/*
 * Plays numbered music tracks and effects, each number having one CustomSound prepared from the
 * asset tables. The constructor prepares both arrays first, then loads the files. Playing passes a
 * master volume down, and CustomSound multiplies it by the asset's own factor. One current music
 * index ties the music calls together: it decides what is stopped, restarted or made louder, while
 * effects may overlap.
 */
#include "audio/SoundController_Mossbury.h"

#include <algorithm>

#include "audio/sound_assets.h"
#include "engine/app/runtime.h"
#include "engine/sound/sound_output.h"

namespace {

template <size_t N>
void prepare(std::array<CustomSound, N>& into, const std::array<SoundAsset, N>& table) {
    for (size_t i = 0; i < N; ++i) {
        // The assignment replaces the whole object, so the factor and the loop flag have to be set
        // after it.
        into[i] = CustomSound(table[i].asset);
        into[i].setCustomVolume(table[i].factor);
        if (table[i].loops) into[i].setLoop(true);
    }
}

template <size_t N>
CustomSound* at(std::array<CustomSound, N>& a, int id) {
    // An index still at -1, before anything has played, gives null here like any other number out
    // of range.
    return id >= 0 && id < static_cast<int>(N) ? &a[id] : nullptr;
}

}  // namespace

SoundController_Mossbury::SoundController_Mossbury(const std::string& soundFolder) {
    prepare(sounds, kSoundAssets);
    prepare(musics, kMusicAssets);
    if (soundFolder.empty()) return;
    int failed = 0;
    auto load = [&](const CustomSound& s) {
        std::string err = engine::soundOutput().load(s.asset(), soundFolder + "/" + s.asset() + ".ogg");
        if (err.empty()) return;
        // The first failure names its file; the rest are counted, so a missing folder is one line.
        if (failed++ == 0) loadErrors_ = err;
    };
    for (auto& s : musics) load(s);
    for (auto& s : sounds) load(s);
    // With three failures the text is the first error followed by "(and 2 more sound files failed
    // to load)".
    if (failed > 1)
        loadErrors_ += " (and " + std::to_string(failed - 1) + " more sound files failed to load)";
}

CustomSound* SoundController_Mossbury::music(int id) { return at(musics, id); }
CustomSound* SoundController_Mossbury::sound(int id) { return at(sounds, id); }

void SoundController_Mossbury::playMusic(int id) {
    CustomSound* next = music(id);
    if (!next) return;
    CustomSound* current = music(currentMusicIndex);
    // Asking for the track already playing neither stops nor restarts it.
    if (current && currentMusicIndex != id) current->stopSound();
    if (currentMusicIndex != id) next->playSound(_musicTransform);
    // The current track had been stopped (or got no channel): start it again.
    if (!next->channel()) next->playSound(_musicTransform);
    currentMusicIndex = id;
}

void SoundController_Mossbury::stopMusic(int) {
    // The index is kept, so playMusic() with the same number finds no channel and starts the track
    // again.
    if (CustomSound* current = music(currentMusicIndex)) current->stopSound();
}

void SoundController_Mossbury::stopCurrentMusic() { stopMusic(currentMusicIndex); }

void SoundController_Mossbury::stopAllMusics() {
    for (auto& m : musics) m.stopSound();
}

void SoundController_Mossbury::playSound(int id) {
    CustomSound* s = sound(id);
    if (!s) return;
    currentSoundIndex = id;
    s->playSound(_soundTransform);
}

void SoundController_Mossbury::stopSound(int id) {
    if (CustomSound* s = sound(id)) s->stopSound();
}

void SoundController_Mossbury::stopCurrentSound() { stopSound(currentSoundIndex); }

void SoundController_Mossbury::stopAllSoundEffects() {
    for (auto& s : sounds) s.stopSound();
}

void SoundController_Mossbury::setMusicVolume(double v) {
    v = std::clamp(v, 0.0, 100.0);
    _musicTransform.volume = v / 100;
    // The track takes percent and divides by 100 itself: 50 with a factor of 0.4 plays at 0.2.
    if (CustomSound* current = music(currentMusicIndex)) current->setVolume(v);
}

void SoundController_Mossbury::setSoundVolume(double v) {
    v = std::max(v, 0.0);
    _soundTransform.volume = v / 100;
    // Before the first effect there is no channel to change; the stored volume serves later plays.
    if (currentSoundIndex < 0) return;
    for (auto& s : sounds) s.setVolume(v);
}
