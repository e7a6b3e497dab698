#pragma once
#include <array>
#include <string>

#include "audio/CustomSound.h"

// All music and effects by number. Screens and levels ask for them by these constants;
// the toggles and the root set the two master volumes.
class SoundController_Mossbury {
public:
    static constexpr int MUSIC_WELCOME = 0;
    static constexpr int MUSIC_INGAME1 = 1;
    static constexpr int MUSIC_INGAME2 = 2;
    static constexpr int MUSIC_INGAME3 = 3;
    static constexpr int MUSIC_INGAME4 = 4;
    static constexpr int MUSIC_YOUWIN = 5;
    static constexpr int MUSIC_GAMEOVER = 6;

    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLICK = 6;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_EAT = 8;
    static constexpr int SOUND_DOOROPEN = 9;
    static constexpr int SOUND_DOOROPEN1 = 10;
    static constexpr int SOUND_DOORCLOSE = 11;
    static constexpr int SOUND_JUICE = 12;
    static constexpr int SOUND_MILK = 13;
    static constexpr int SOUND_YES = 14;
    static constexpr int SOUND_CAR = 15;
    static constexpr int SOUND_WALK = 16;
    static constexpr int SOUND_BATH = 17;
    static constexpr int SOUND_WATCH1 = 18;
    static constexpr int SOUND_TENSED1 = 19;
    static constexpr int SOUND_SOB1 = 20;
    static constexpr int SOUND_LAUGH1 = 21;
    static constexpr int SOUND_WATCH2 = 22;
    static constexpr int SOUND_TENSED2 = 23;
    static constexpr int SOUND_SOB2 = 24;
    static constexpr int SOUND_LAUGH2 = 25;
    static constexpr int SOUND_SWITCH = 26;
    static constexpr int SOUND_SHOUT = 27;
    static constexpr int SOUND_TALK = 28;
    static constexpr int SOUND_TEDDY = 29;
    static constexpr int SOUND_HORSE = 30;
    static constexpr int SOUND_CYCLE = 31;
    static constexpr int SOUND_DOLL = 32;
    static constexpr int SOUND_PAINT = 33;
    static constexpr int SOUND_PRAYER = 34;
    static constexpr int SOUND_EAT1 = 35;
    static constexpr int SOUND_JAM = 36;
    static constexpr int SOUND_SAUCE = 37;
    static constexpr int SOUND_THROW = 38;
    static constexpr int SOUND_CUTTER = 39;
    static constexpr int SOUND_SWING = 40;
    static constexpr int SOUND_SLIDE = 41;
    static constexpr int SOUND_JUMP = 42;
    static constexpr int SOUND_DRUM = 43;
    static constexpr int SOUND_CARROT = 55;
    static constexpr int SOUND_APPLE = 44;
    static constexpr int SOUND_BALOON = 45;
    static constexpr int SOUND_BLACK = 46;
    static constexpr int SOUND_BROWN = 47;
    static constexpr int SOUND_HURRAY = 48;
    static constexpr int SOUND_OK = 49;
    static constexpr int SOUND_POEM = 50;
    static constexpr int SOUND_TEASE = 51;
    static constexpr int SOUND_BELL = 52;
    static constexpr int SOUND_TYPE = 53;
    static constexpr int SOUND_YELLOW = 54;
    static constexpr int SOUND_NO = 56;
    static constexpr int SOUND_THANK = 57;
    static constexpr int SOUND_POTATO = 58;
    static constexpr int SOUND_DJ = 59;
    static constexpr int SOUND_MANGO = 60;
    static constexpr int SOUND_GREEN = 61;
    static constexpr int SOUND_GOOD = 62;
    static constexpr int SOUND_SUN = 63;
    static constexpr int SOUND_STAR = 64;

    static constexpr int MUSIC_COUNT = 7;
    static constexpr int SOUND_COUNT = 65;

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
    CustomSound* music(int id);  // null outside 0..6
    CustomSound* sound(int id);  // null outside 0..64
    // Problems met while loading the asset files (each names its file).
    const std::string& loadErrors() const { return loadErrors_; }

private:
    std::array<CustomSound, SOUND_COUNT> sounds;
    std::array<CustomSound, MUSIC_COUNT> musics;
    SoundTransform _musicTransform{0.6, 0};
    SoundTransform _soundTransform{0.6, 0};
    std::string loadErrors_;
};
