#include "audio/sound_assets.h"

// The asset tables: name, volume factor, looping. Every track loops.
const std::array<SoundAsset, 7> kMusicAssets = {{
    {"WelcomeSound_Mossbury", 0.4, true},  // MUSIC_WELCOME
    {"IngameSound1_Mossbury", 0.4, true},  // MUSIC_INGAME1
    {"IngameSound2_Mossbury", 0.4, true},  // MUSIC_INGAME2
    {"IngameSound3_Mossbury", 0.4, true},  // MUSIC_INGAME3
    {"IngameSound4_Mossbury", 0.4, true},  // MUSIC_INGAME4
    {"WinSound_Mossbury", 0.5, true},  // MUSIC_YOUWIN
    {"LoseSound_Mossbury", 0.4, true},  // MUSIC_GAMEOVER
}};

const std::array<SoundAsset, 65> kSoundAssets = {{
    {"WatchSound_Mossbury", 1, false},  // SOUND_WATCH
    {"TensedSound_Mossbury", 1, false},  // SOUND_TENSED
    {"CrySound_Mossbury", 1, true},  // SOUND_CRY
    {"ClapSound_Mossbury", 1, true},  // SOUND_CLAP
    {"LaughSound_Mossbury", 1, true},  // SOUND_LAUGH
    {"sobbingSound_Mossbury", 2, true},  // SOUND_SOB
    {"ClickSound_Mossbury", 1, false},  // SOUND_CLICK
    {"DropSound_Mossbury", 0.7, false},  // SOUND_DROP
    {"EatSound_Mossbury", 2, false},  // SOUND_EAT
    {"DoorOpen_Mossbury", 2, false},  // SOUND_DOOROPEN
    {"DoorOpen1_Mossbury", 1, false},  // SOUND_DOOROPEN1
    {"DoorClose_Mossbury", 2, false},  // SOUND_DOORCLOSE
    {"JuiceDropSound_Mossbury", 1, false},  // SOUND_JUICE
    {"MilkSound_Mossbury", 4, true},  // SOUND_MILK
    {"Think1Sound_Mossbury", 1, false},  // SOUND_YES
    {"CarSound_Mossbury", 1, true},  // SOUND_CAR
    {"walkSound_Mossbury", 2, true},  // SOUND_WALK
    {"ShowerSound_Mossbury", 1.5, true},  // SOUND_BATH
    {"WatchSound1_Mossbury", 1.5, false},  // SOUND_WATCH1
    {"TensedSound1_Mossbury", 1, false},  // SOUND_TENSED1
    {"SobbingSound1_Mossbury", 2, false},  // SOUND_SOB1
    {"HappySound1_Mossbury", 2, true},  // SOUND_LAUGH1
    {"WatchSound2_Mossbury", 2, false},  // SOUND_WATCH2
    {"TensedSound2_Mossbury", 1, false},  // SOUND_TENSED2
    {"SobbingSound2_Mossbury", 2, false},  // SOUND_SOB2
    {"HappySound2_Mossbury", 2, true},  // SOUND_LAUGH2
    {"SwichonSound_Mossbury", 2, false},  // SOUND_SWITCH
    {"ShoutSound_Mossbury", 2, false},  // SOUND_SHOUT
    {"TillyTalk_Mossbury", 2, true},  // SOUND_TALK
    {"TeddySound_Mossbury", 0.3, false},  // SOUND_TEDDY
    {"HorseSound_Mossbury", 0.5, false},  // SOUND_HORSE
    {"CycleSound_Mossbury", 1, false},  // SOUND_CYCLE
    {"DollSound_Mossbury", 1, false},  // SOUND_DOLL
    {"PaintSound_Mossbury", 2, true},  // SOUND_PAINT
    {"PrayerSound_Mossbury", 2, true},  // SOUND_PRAYER
    {"EatSound1_Mossbury", 1, false},  // SOUND_EAT1
    {"JamSound_Mossbury", 2, false},  // SOUND_JAM
    {"SauceSound_Mossbury", 1, false},  // SOUND_SAUCE
    {"ThrowSound_Mossbury", 0.4, false},  // SOUND_THROW
    {"CutterSound_Mossbury", 2, false},  // SOUND_CUTTER
    {"SwingSound_Mossbury", 2, false},  // SOUND_SWING
    {"SliderSound_Mossbury", 3, false},  // SOUND_SLIDE
    {"JumpSound_Mossbury", 2.5, false},  // SOUND_JUMP
    {"DrumSound_Mossbury", 1, true},  // SOUND_DRUM
    {"AppleSound_Mossbury", 3, false},  // SOUND_APPLE
    {"BaloonSound_Mossbury", 1, false},  // SOUND_BALOON
    {"BlackSound_Mossbury", 3, false},  // SOUND_BLACK
    {"BrownSound_Mossbury", 3, false},  // SOUND_BROWN
    {"HurraySound_Mossbury", 2, true},  // SOUND_HURRAY
    {"OkSound_Mossbury", 3, false},  // SOUND_OK
    {"PoemSound_Mossbury", 1.5, true},  // SOUND_POEM
    {"TeaseSound_Mossbury", 1, true},  // SOUND_TEASE
    {"BellSound_Mossbury", 3, true},  // SOUND_BELL
    {"TypeSound_Mossbury", 3, true},  // SOUND_TYPE
    {"YellowSound_Mossbury", 3, false},  // SOUND_YELLOW
    {"CarrotSound_Mossbury", 3, false},  // SOUND_CARROT
    {"NoSound_Mossbury", 3, false},  // SOUND_NO
    {"ThankSound_Mossbury", 2, false},  // SOUND_THANK
    {"PotatoSound_Mossbury", 4, false},  // SOUND_POTATO
    {"DjSound_Mossbury", 2, true},  // SOUND_DJ
    {"MangoSound_Mossbury", 2, false},  // SOUND_MANGO
    {"GreenSound_Mossbury", 2, false},  // SOUND_GREEN
    {"GoodSound_Mossbury", 2, false},  // SOUND_GOOD
    {"SunSound_Mossbury", 2, false},  // SOUND_SUN
    {"StarSound_Mossbury", 2, false},  // SOUND_STAR
}};
