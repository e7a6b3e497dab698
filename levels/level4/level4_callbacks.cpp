// Where Level 4's clips call back: symbol, frame, and what happens there.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"
#include "levels/level4/level4_scripts.h"

using SC = SoundController_Mossbury;
using L = Step4_Mossbury;
using C = engine::Clip;

namespace {

constexpr auto effect = playsEffect<L>;
constexpr auto stops = stopsSound<L>;

// The animation stops on this frame and calls the level back.
auto endsWith(void (L::*callback)()) {
    // The stop comes first, so a callback that sends this same clip to another frame has the last
    // word.
    return [callback](L& l, C& c) {
        c.stop();
        (l.*callback)();
    };
}
// The animation stops and its holder shows another label.
auto endsShowing(const char* holder, const char* label) {
    // Only the pointers are captured, not the text, so both arguments must live as long as the
    // table; the string literals in the rows do.
    return [holder, label](L& l, C& c) {
        c.stop();
        l.clip(holder).gotoAndStop(label);
    };
}
// Nothing stops here: the loop method counts the pass and decides. With baloonLoop, pass 1 of 2
// returns early and the clip plays on; pass 2 resets the count, stops the clip and calls
// baloonDone.
auto counts(void (L::*loop)(C&)) {
    return [loop](L& l, C& c) { (l.*loop)(c); };
}
// Playback goes back to "continueTalk" each time it gets here, so the talk repeats until something
// jumps past this frame, as textDone does with "endTalk".
auto talksOn() {
    return [](L&, C& c) { c.gotoAndPlay("continueTalk"); };
}
// A friend comes in through the door behind the one walking in now.
auto nextWalksIn(const char* child) {
    // The clip walking in is not stopped here; that is left to its own next row. Tilly's frame 8
    // brings the boy, his frame 9 brings the girl, and her frame 8 calls allBabyReached.
    return [child](L& l, C&) {
        C& next = l.clip(child);
        next.visible = true;
        next.gotoAndStop("appear");
    };
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. The rows hold no level: each gets its level and clip as arguments when its frame
// plays.
const std::vector<LevelScript<L>>& level4Scripts() {
    static const std::vector<LevelScript<L>> scripts = {
        {"L4WrenNormal", 26, [](L& l, C&) { l.wrenIdleLoop("wait"); }},
        {"L4WrenWait", 23, [](L& l, C&) { l.wrenIdleLoop("normal"); }},
        {"L4WrenDoor", 22,
         [](L& l, C&) {
             // The door stays on frame 2 while the friends walk in; allBabyReached puts it back to
             // frame 1.
             l.clip("door").gotoAndStop(2);
             l.playEffects("doorOpen");
         }},
        {"L4WrenDoor", 28, endsWith(&L::doorOpened)},
        {"L4BabyAppear", 8, nextWalksIn("boy")},
        {"L4BabyAppear", 9, endsShowing("baby", "normal")},
        {"L4BoyAppear", 9, nextWalksIn("girl")},
        {"L4BoyAppear", 10, endsShowing("boy", "normal")},
        {"L4GirlAppear", 8, endsWith(&L::allBabyReached)},
        {"L4WrenTalk", 73, talksOn()},
        {"L4WrenTalk", 82, endsWith(&L::makeTillyJump)},
        {"L4Speech1", 35, endsWith(&L::textDone)},
        {"L4Speech2", 62, endsWith(&L::textDone)},

        {"L4CycleOn", 17, endsShowing("cycle", "babyLoop")},
        {"L4CycleRide", 1, effect("cycle")},
        {"L4CycleRide", 13, effect("cycle")},
        {"L4CycleRide", 25, counts(&L::cycleRideLoop)},
        {"L4CycleOff", 16, endsWith(&L::babyCycleDone)},
        {"L4CycleBoy", 1, effect("cycle")},
        {"L4CycleBoy", 10, effect("cycle")},
        {"L4HorseBaby", 3, effect("horse")},
        {"L4HorseBaby", 18, counts(&L::horseRideLoop)},
        {"L4HorseGirl", 3, effect("horse")},
        {"L4HorseGirl", 19, stops(SC::SOUND_HORSE)},
        {"L4Swinging", 8, effect("swing")},
        // Every label of the drum but the drumming lies on frames 3 to 7: the drum sound
        // ends whenever the boy stops.
        {"L4Drum", 3, stops(SC::SOUND_DRUM)},
        {"L4Drum", 4, stops(SC::SOUND_DRUM)},
        {"L4Drum", 5, stops(SC::SOUND_DRUM)},
        {"L4Drum", 6, stops(SC::SOUND_DRUM)},
        {"L4Drum", 7, stops(SC::SOUND_DRUM)},
        {"L4Drumming", 7, counts(&L::drumLoop)},

        {"L4SeatTense2", 11, endsWith(&L::startFight)},
        {"L4ToyFight", 70, endsWith(&L::callWren)},
        {"L4WrenToFront", 6, endsWith(&L::giveBhashan)},
        {"L4Wren1Talk", 29, talksOn()},
        {"L4Wren1Talk", 34, endsWith(&L::giveBack)},
        {"L4ToyTaking", 7, [](L& l, C&) { l.clip("bubble9").gotoAndPlay(2); }},
        {"L4ToyTaking", 53, endsWith(&L::toyHandedBack)},
        {"L4ToyGiving", 26, endsWith(&L::toyGiven)},
        {"L4WrenGoBack", 6, endsWith(&L::wrenGone)},

        {"L4SeatBaloon", 19, counts(&L::baloonLoop)},
        {"L4ToyShare", 26, endsWith(&L::toyGiven1)},
        {"L4SeatThanks", 5, effect("thanks")},
        {"L4SeatThanks", 21, endsWith(&L::thanksDone)},

        {"L4CarRide", 12, counts(&L::carLoop)},
        {"L4Sliding", 3, effect("slider")},
        {"L4Sliding", 31, endsWith(&L::tillyFall)},
        {"L4TillyJump", 8, effect("jump")},
        {"L4TillyJump", 17, [](L& l, C&) { l.tillyJumpLoop(); }},
        {"L4AllJump", 21, [](L& l, C&) { l.allJumpLoop(); }},
        {"L4WrenMusic", 22, effect("switch")},
        {"L4WrenMusic", 28, effect("dj")},
        {"L4WrenMusic", 41, endsWith(&L::musicOn)},
    };
    return scripts;
}

// The constructor hands this function over while still preparing its base class's arguments, so it
// must work from the table alone and not rely on a finished level.
std::vector<std::string> bindLevel4Scripts() { return bindLevelScripts(level4Scripts()); }
