#pragma once
#include <array>
#include <string>

#include "audio/CustomSound.h"

// All music and effects by number. Screens and levels ask for them by these constants;
// the toggles and the root set the two master volumes.
class SoundController_Mossbury {
public:
    // Numbers in order: the asset tables (sound_assets.cpp) are checked against them when
    // they compile.
    enum Music : int {
        MUSIC_WELCOME, MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4, MUSIC_YOUWIN,
        MUSIC_GAMEOVER, MUSIC_COUNT,
    };
    enum Sound : int {
        SOUND_WATCH, SOUND_TENSED, SOUND_CRY, SOUND_CLAP, SOUND_LAUGH, SOUND_SOB, SOUND_CLICK,
        SOUND_DROP, SOUND_EAT, SOUND_DOOROPEN, SOUND_DOOROPEN1, SOUND_DOORCLOSE, SOUND_JUICE,
        SOUND_MILK, SOUND_YES, SOUND_CAR, SOUND_WALK, SOUND_BATH, SOUND_WATCH1, SOUND_TENSED1,
        SOUND_SOB1, SOUND_LAUGH1, SOUND_WATCH2, SOUND_TENSED2, SOUND_SOB2, SOUND_LAUGH2,
        SOUND_SWITCH, SOUND_SHOUT, SOUND_TALK, SOUND_TEDDY, SOUND_HORSE, SOUND_CYCLE,
        SOUND_DOLL, SOUND_PAINT, SOUND_PRAYER, SOUND_EAT1, SOUND_JAM, SOUND_SAUCE, SOUND_THROW,
        SOUND_CUTTER, SOUND_SWING, SOUND_SLIDE, SOUND_JUMP, SOUND_DRUM, SOUND_APPLE,
        SOUND_BALOON, SOUND_BLACK, SOUND_BROWN, SOUND_HURRAY, SOUND_OK, SOUND_POEM, SOUND_TEASE,
        SOUND_BELL, SOUND_TYPE, SOUND_YELLOW, SOUND_CARROT, SOUND_NO, SOUND_THANK, SOUND_POTATO,
        SOUND_DJ, SOUND_MANGO, SOUND_GREEN, SOUND_GOOD, SOUND_SUN, SOUND_STAR, SOUND_COUNT,
    };

    // Prepares every asset of both tables. Assets are loaded from `soundFolder`
    // (`<Asset>.ogg`) into the engine's sound output; empty: none are loaded (tests that
    // load them themselves). A file that fails to load stays silent.
    explicit SoundController_Mossbury(const std::string& soundFolder = "");

    void playMusic(int id);
    void stopMusic(int id = -1);  // stops the current track; `id` is not consulted
    void stopCurrentMusic();
    void stopAllMusics();
    void playSound(int id);
    void stopSound(int id);
    void stopCurrentSound();
    void stopAllSoundEffects();
    void setMusicVolume(double v);  // percent, clamped to 0..100
    void setSoundVolume(double v);  // percent, 0 and up

    int currentMusicIndex = -1;
    int currentSoundIndex = -1;

    // Master volumes, 0..1 (effects may go above 1).
    double musicVolume() const { return _musicTransform.volume; }
    double soundVolume() const { return _soundTransform.volume; }
    CustomSound* music(int id);  // null outside the music numbers
    CustomSound* sound(int id);  // null outside the sound numbers
    // Problems met while loading the asset files (each names its file).
    const std::string& loadErrors() const { return loadErrors_; }

private:
    std::array<CustomSound, SOUND_COUNT> sounds;
    std::array<CustomSound, MUSIC_COUNT> musics;
    SoundTransform _musicTransform{0.6, 0};
    SoundTransform _soundTransform{0.6, 0};
    std::string loadErrors_;
};
