#pragma once
// Level 2's press rows: every drop (what is carried, under which wish of which child, on
// what) and every tap, and the hint frames of the wishes. The level's press handling walks
// them; the bot plays from them.
#include <vector>

#include "levels/level2/Step2_Mossbury.h"

namespace level2 {

using Act = void (Step2_Mossbury::*)();
using Gate = bool (*)(Step2_Mossbury&);

// Wish channels: Tilly, the girl, the boy, the lesson; the prayer has no bubble.
enum Channel { kTilly = 0, kGirl = 1, kBoy = 2, kLesson = 3, kPrayer = 4 };

// A drop of a carried double on a place, an object or a child's drop area.
struct Drop {
    const char* dbl;
    int channel;
    const char* wish;
    const char* target;
    bool canAct;   // the wish's bubble must rest on "canAct"
    Gate gate;     // a further condition (null: none)
    Act act;
};

// A tap on a named object with nothing carried.
struct Tap {
    const char* name;
    int channel;
    const char* wish;
    bool canAct;
    int hand;    // `hand1` must show this frame (0: any)
    Gate gate;
    Act act;
};

// Hint frames: the wished thing, pointed at until it is carried; the target once it is.
struct Hint {
    int channel;
    const char* wish;
    const char* dbl;
    int waiting;   // frame while the double is not carried (0: leave the hand)
    int carried;   // frame while it is (0: leave the hand)
};

extern const std::vector<Drop> kChildDrops;    // a carried child (checkBabyAct ...)
extern const std::vector<Drop> kBasketDrops;   // the baskets onto the table
extern const std::vector<Drop> kDropsOnGirl;
extern const std::vector<Drop> kDropsOnTilly;
extern const std::vector<Drop> kDropsOnBoy;
extern const std::vector<Tap> kTaps;
extern const std::vector<Hint> kHints;

}  // namespace level2
