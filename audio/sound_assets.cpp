/*
 * Holds the fixed tables that turn music and effect numbers into asset names, volume factors and
 * loop flags. The controller's constructor copies each row into the CustomSound at the same index
 * and does not read the row's number, so a row's position decides what a number plays. The
 * compile-time checks below keep position and number equal. The header has to stay included here:
 * its extern declarations give these constants external linkage, which a constexpr variable at
 * namespace scope would not have by itself.
 */
#include "audio/sound_assets.h"

namespace {

using SC = SoundController_Mossbury;

// Every row in the place of its number, and none left out.
template <size_t N>
constexpr bool inOrder(const std::array<SoundAsset, N>& table) {
    // Rows left out at the end are filled with zeros: with six of the seven music rows, the last
    // has number 0 at index 6 and fails. At index 0 a zero row's number would match, so there the
    // null name is what gives it away.
    for (size_t i = 0; i < N; ++i)
        if (table[i].id != int(i) || table[i].asset == nullptr) return false;
    // A repeated number cannot get this far, since its second copy stands at an index other than
    // its own.
    return true;
}

}  // namespace

// The asset tables: number, name, volume factor, looping. Every track loops.
constexpr std::array<SoundAsset, SC::MUSIC_COUNT> kMusicAssets = {{
    {SC::MUSIC_WELCOME, "WelcomeSound_Mossbury", 0.4, true},
    {SC::MUSIC_INGAME1, "IngameSound1_Mossbury", 0.4, true},
    {SC::MUSIC_INGAME2, "IngameSound2_Mossbury", 0.4, true},
    {SC::MUSIC_INGAME3, "IngameSound3_Mossbury", 0.4, true},
    {SC::MUSIC_INGAME4, "IngameSound4_Mossbury", 0.4, true},
    {SC::MUSIC_YOUWIN, "WinSound_Mossbury", 0.5, true},
    {SC::MUSIC_GAMEOVER, "LoseSound_Mossbury", 0.4, true},
}};
// A new constant before MUSIC_COUNT makes the array one longer, so the build stops here until its
// row is added.
static_assert(inOrder(kMusicAssets), "a music row is out of its number's place or missing");

// The name is also the file's name without ".ogg", so odd spellings and capitals, as in
// "SwichonSound_Mossbury" or "sobbingSound_Mossbury", have to match the files. The factor
// multiplies the master volume and may exceed 1: at a master of 0.6, SOUND_MILK with 4 asks for
// 2.4 and SOUND_TEDDY with 0.3 for 0.18. A looping row goes on until it is stopped, and playing it
// again meanwhile changes nothing; any other row starts over on each play.
constexpr std::array<SoundAsset, SC::SOUND_COUNT> kSoundAssets = {{
    {SC::SOUND_WATCH, "WatchSound_Mossbury", 1, false},
    {SC::SOUND_TENSED, "TensedSound_Mossbury", 1, false},
    {SC::SOUND_CRY, "CrySound_Mossbury", 1, true},
    {SC::SOUND_CLAP, "ClapSound_Mossbury", 1, true},
    {SC::SOUND_LAUGH, "LaughSound_Mossbury", 1, true},
    {SC::SOUND_SOB, "sobbingSound_Mossbury", 2, true},
    {SC::SOUND_CLICK, "ClickSound_Mossbury", 1, false},
    {SC::SOUND_DROP, "DropSound_Mossbury", 0.7, false},
    {SC::SOUND_EAT, "EatSound_Mossbury", 2, false},
    {SC::SOUND_DOOROPEN, "DoorOpen_Mossbury", 2, false},
    {SC::SOUND_DOOROPEN1, "DoorOpen1_Mossbury", 1, false},
    {SC::SOUND_DOORCLOSE, "DoorClose_Mossbury", 2, false},
    {SC::SOUND_JUICE, "JuiceDropSound_Mossbury", 1, false},
    {SC::SOUND_MILK, "MilkSound_Mossbury", 4, true},
    {SC::SOUND_YES, "Think1Sound_Mossbury", 1, false},
    {SC::SOUND_CAR, "CarSound_Mossbury", 1, true},
    {SC::SOUND_WALK, "walkSound_Mossbury", 2, true},
    {SC::SOUND_BATH, "ShowerSound_Mossbury", 1.5, true},
    {SC::SOUND_WATCH1, "WatchSound1_Mossbury", 1.5, false},
    {SC::SOUND_TENSED1, "TensedSound1_Mossbury", 1, false},
    {SC::SOUND_SOB1, "SobbingSound1_Mossbury", 2, false},
    {SC::SOUND_LAUGH1, "HappySound1_Mossbury", 2, true},
    {SC::SOUND_WATCH2, "WatchSound2_Mossbury", 2, false},
    {SC::SOUND_TENSED2, "TensedSound2_Mossbury", 1, false},
    {SC::SOUND_SOB2, "SobbingSound2_Mossbury", 2, false},
    {SC::SOUND_LAUGH2, "HappySound2_Mossbury", 2, true},
    {SC::SOUND_SWITCH, "SwichonSound_Mossbury", 2, false},
    {SC::SOUND_SHOUT, "ShoutSound_Mossbury", 2, false},
    {SC::SOUND_TALK, "TillyTalk_Mossbury", 2, true},
    {SC::SOUND_TEDDY, "TeddySound_Mossbury", 0.3, false},
    {SC::SOUND_HORSE, "HorseSound_Mossbury", 0.5, false},
    {SC::SOUND_CYCLE, "CycleSound_Mossbury", 1, false},
    {SC::SOUND_DOLL, "DollSound_Mossbury", 1, false},
    {SC::SOUND_PAINT, "PaintSound_Mossbury", 2, true},
    {SC::SOUND_PRAYER, "PrayerSound_Mossbury", 2, true},
    {SC::SOUND_EAT1, "EatSound1_Mossbury", 1, false},
    {SC::SOUND_JAM, "JamSound_Mossbury", 2, false},
    {SC::SOUND_SAUCE, "SauceSound_Mossbury", 1, false},
    {SC::SOUND_THROW, "ThrowSound_Mossbury", 0.4, false},
    {SC::SOUND_CUTTER, "CutterSound_Mossbury", 2, false},
    {SC::SOUND_SWING, "SwingSound_Mossbury", 2, false},
    {SC::SOUND_SLIDE, "SliderSound_Mossbury", 3, false},
    {SC::SOUND_JUMP, "JumpSound_Mossbury", 2.5, false},
    {SC::SOUND_DRUM, "DrumSound_Mossbury", 1, true},
    {SC::SOUND_APPLE, "AppleSound_Mossbury", 3, false},
    {SC::SOUND_BALOON, "BaloonSound_Mossbury", 1, false},
    {SC::SOUND_BLACK, "BlackSound_Mossbury", 3, false},
    {SC::SOUND_BROWN, "BrownSound_Mossbury", 3, false},
    {SC::SOUND_HURRAY, "HurraySound_Mossbury", 2, true},
    {SC::SOUND_OK, "OkSound_Mossbury", 3, false},
    {SC::SOUND_POEM, "PoemSound_Mossbury", 1.5, true},
    {SC::SOUND_TEASE, "TeaseSound_Mossbury", 1, true},
    {SC::SOUND_BELL, "BellSound_Mossbury", 3, true},
    {SC::SOUND_TYPE, "TypeSound_Mossbury", 3, true},
    {SC::SOUND_YELLOW, "YellowSound_Mossbury", 3, false},
    {SC::SOUND_CARROT, "CarrotSound_Mossbury", 3, false},
    {SC::SOUND_NO, "NoSound_Mossbury", 3, false},
    {SC::SOUND_THANK, "ThankSound_Mossbury", 2, false},
    {SC::SOUND_POTATO, "PotatoSound_Mossbury", 4, false},
    {SC::SOUND_DJ, "DjSound_Mossbury", 2, true},
    {SC::SOUND_MANGO, "MangoSound_Mossbury", 2, false},
    {SC::SOUND_GREEN, "GreenSound_Mossbury", 2, false},
    {SC::SOUND_GOOD, "GoodSound_Mossbury", 2, false},
    {SC::SOUND_SUN, "SunSound_Mossbury", 2, false},
    {SC::SOUND_STAR, "StarSound_Mossbury", 2, false},
}};
// A constant added in the middle shifts the later numbers, so its row belongs at the same place:
// appended at the end instead, it leaves the rows after the gap one index too early and fails
// here.
static_assert(inOrder(kSoundAssets), "a sound row is out of its number's place or missing");
