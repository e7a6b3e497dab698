#pragma once
// What a level supplies to the shared machinery: its values and its tables. A level fills
// these in its constructor; the machinery reads them every tick and every press.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/framework/level_rows.h"

// The per-level values. Where a level runs a step of the machinery differently, it
// overrides that step (Level_Mossbury.h); these are only values.
struct LevelParams {
    int level = 1;               // 1..4: which of the root's results the level writes
    int levelTime = 120;         // time allowance, seconds
    bool handFollows = false;    // the hand cursor `bigHand` follows the pointer
    int barStepPeriod = 8;       // ticks between bar steps of a rise
    int barRiseLength = 34;      // length counter of a rise
    int barChannels = 1;         // 1, or 3 where each child feeds the bar
    bool openingAfterBar = false;  // the default tick runs the opening delay after the bar
    bool resultInRoot = true;    // bonus and level score kept in the root, not in the level
};

// A story step at a given tick of the opening delay; the last one ends the delay.
struct OpeningCue {
    int tick;
    std::function<void()> act;
};

// A thought bubble and its wish channel. The driver and the clips know channel 0's state as
// `nextAction` / `showBubble` / `bubbleCnt`, channel 1's as `nextAction1` ..., and so on.
struct WishChannel {
    WishChannel(std::string bubble = "", int delay = 8, std::function<void()> hint = {},
                std::function<void()> onShown = {})
        : bubble(std::move(bubble)), delay(delay), hint(std::move(hint)), onShown(std::move(onShown)) {}
    std::string bubble;              // instance name of the bubble clip
    int delay = 8;                   // bubble delay, ticks
    std::function<void()> hint;      // hint routine, called when the bubble rests on "canAct"
    std::function<void()> onShown;   // what showing this bubble also does (may be empty)

    std::string action;              // the wish
    bool show = false;               // the bubble is to show the wish once its delay has run
    int count = 0;                   // ticks of that delay
};

// One step of a mood chain: from a label to a label, with the effect keys played in order.
struct MoodStep {
    std::string from;
    std::string to;
    std::vector<std::string> effects;
};
using MoodChain = std::vector<MoodStep>;

// A loop sound that must stop while the character does not show one of these labels: by
// effect key (through `playEffects`) or, when the key is empty, by sound number directly.
struct LoopSound {
    std::vector<std::string> labels;
    std::string stopKey;
    int sound = -1;
};

// One place where a character can be, and how her moods go there.
struct MoodPlace {
    const bool* when = nullptr;      // the level's flag for this place; null: always
    std::string clip;                // the clip that shows her mood there
    MoodChain idle;                  // steps of the mood clock
    MoodChain mild;                  // steps of the mood clock while *mildWhen is set
    const bool* mildWhen = nullptr;
    MoodChain miss;                  // steps after a missed drop
    const bool* missSpared = nullptr;  // while set, a miss gives no mood step here
    std::vector<LoopSound> loops;    // loop-sound hygiene of this place
};

// A rise of the happiness bar fed by one character: `babyHappy` / `barFilling` /
// `happyCount` / `timeCounter1` for the first, `babyHappy1` ... `timeCounter2` for the next.
struct BarChannel {
    bool happy = false;              // the bar steps up
    bool filling = false;            // a rise runs
    int count = 0;                   // ticks between steps
    int length = 0;                  // ticks of the rise
};

// A character: her moods by place and her clock. The driver and the clips know character
// 0's state as `isWaiting` / `waitingTime`, 1's as `isWaiting1` / `waitingTime1`, and so on.
struct Character {
    Character(int period = 80, std::vector<MoodPlace> places = {}, std::string clip = "")
        : period(period), places(std::move(places)), clip(std::move(clip)) {}
    int period = 80;                 // mood period, ticks; 0: no mood clock (a teacher, a mother)
    std::vector<MoodPlace> places;   // the first place whose flag is set is hers
    std::string clip;                // her clip where a place names none

    bool waiting = false;            // busy: her clock stands still
    int waitingTime = 0;             // ticks of her clock
    BarChannel bar;                  // used while she is one of the level's bar channels

    bool hasMoodClock() const { return period > 0; }
};

// What an effect key does: play or stop one sound number, or nothing.
struct Effect {
    enum class Kind { Play, Stop, Nothing };
    Kind kind = Kind::Nothing;
    int sound = -1;
};
inline Effect playOf(int sound) { return {Effect::Kind::Play, sound}; }
inline Effect stopOf(int sound) { return {Effect::Kind::Stop, sound}; }
inline Effect nothing() { return {}; }
using EffectTable = std::map<std::string, Effect>;

// A prop the player can pick up by pressing it. Its double is "D" + name.
struct Prop {
    std::string name;
    bool stack = false;                   // advances a frame when picked, steps back on a miss
    std::function<bool()> pickable;       // extra condition (a frame, a wish); empty: always
};

// A carried double that a miss leaves on the pointer.
struct HeldObject {
    std::string name;                // the double
    std::string whileWish;           // only while nextAction is this wish; "" always
    int onFrame = 0;                 // only while the double shows this frame; 0 any
};

// Where a missed double flies back to, when not to its prop: first matching row wins.
struct SnapBack {
    std::string dbl;                 // the double
    int propFrame = 0;               // the prop's frame after the pick; 0 any
    int doubleFrame = 0;             // the double's own frame; 0 any
    double x = 0, y = 0;             // scene coordinates
};

// A celebration label that ends a celebration, and the story step that follows it.
struct CelebrationCase {
    std::string clip;
    std::string label;
    std::function<void()> then;
};

// A celebration check, known as `isHappy` / `happyCnt` (the first) or `isHappy1` /
// `happyCnt1` (the second).
struct CelebrationCheck {
    CelebrationCheck(int wait = 40, std::vector<CelebrationCase> cases = {})
        : wait(wait), cases(std::move(cases)) {}
    int wait = 40;
    std::vector<CelebrationCase> cases;  // the first one showing its label runs

    bool on = false;                 // a celebration runs
    int count = 0;                   // its ticks
};
