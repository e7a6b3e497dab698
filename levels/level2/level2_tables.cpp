// Level 2's values and tables: what the shared machinery reads every tick and every press.
#include "audio/SoundController_Mossbury.h"
#include "levels/framework/class_sounds.h"
#include "levels/level2/Step2_Mossbury.h"

using SC = SoundController_Mossbury;

// Returns a fresh struct and reads no member, so the result does not depend on what fillTables or
// the rest of the setup has done.
LevelParams Step2_Mossbury::values() {
    LevelParams p;
    p.level = 2;
    p.levelTime = 260;
    p.handFollows = true;
    p.barStepPeriod = 6;
    p.barRiseLength = 16;
    p.barChannels = 3;
    p.openingAfterBar = true;
    return p;
}

namespace {

// Tilly's chain swings between tense and sobbing for as long as she is left waiting.
const MoodChain kTillyIdle = {{"normal", "watch", {"watch"}},
                              {"watch", "tense", {"tense"}},
                              {"tense", "sobbing", {"sob"}},
                              {"sobbing", "tense", {"tense"}},
                              {"crying", "sobbing", {"sob"}}};
// A row reads: label shown now, label to go to, effects to play. A miss skips the glance, so
// "normal" goes straight to "tense" instead of "watch". There is no row for "sobbing" or "crying",
// so a miss finds no further step from there.
const MoodChain kTillyMiss = {{"normal", "tense", {"tense"}},
                              {"watch", "tense", {"tense"}},
                              {"tense", "sobbing", {"sob"}}};
// On a lesson task she only glances up; a miss then makes her sob from a glance.
const MoodChain kTillyMild = {{"normal", "watch", {"watch"}}, {"watch", "normal", {}}};
const MoodChain kTillyMildMiss = {{"normal", "watch", {"watch"}}, {"watch", "sobbing", {"sob"}}};

// The girl and the boy end on sobbing; `n` is their sound suffix ("1", "2").
MoodChain friendIdle(const std::string& n, const std::string& labels = "") {
    // The label suffix is kept apart from the sound suffix because the boy changes pictures but
    // not voice: friendIdle("2", "Paper") gives "normalPaper" to "watchPaper" with the effect
    // "watch2". No row leaves "sobbing", which is what makes it the end of the chain.
    return {{"normal" + labels, "watch" + labels, {"watch" + n}},
            {"watch" + labels, "tense" + labels, {"tense" + n}},
            {"tense" + labels, "sobbing" + labels, {"sob" + n}}};
}
MoodChain friendMiss(const std::string& n, const std::string& labels = "") {
    // Only this first row differs from friendIdle: a miss takes the child from "normal" directly
    // to "tense", one step nearer to sobbing.
    return {{"normal" + labels, "tense" + labels, {"tense" + n}},
            {"watch" + labels, "tense" + labels, {"tense" + n}},
            {"tense" + labels, "sobbing" + labels, {"sob" + n}}};
}
// Takes the first chain by value, so the caller's chain is left as it was and the second is
// appended to the copy. The chains joined should start from different labels, or one label would
// have two rows to follow.
MoodChain joined(MoodChain a, const MoodChain& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A child's loop sounds stop as soon as her clip shows none of the labels that go with them.
std::vector<LoopSound> tillyLoops(std::vector<std::string> watching, std::vector<std::string> tense) {
    // Crying and sobbing are ended through an effect key and have -1 in place of a sound; the
    // other two rows name the sound itself. The label lists are parameters because each of her
    // clips has its own extra labels during which a loop may go on.
    return {{{"crying"}, "stopCry", -1},
            {{"sobbing"}, "stopSob", -1},
            {std::move(watching), "", SC::SOUND_WATCH},
            {std::move(tense), "", SC::SOUND_TENSED}};
}
// Unlike Tilly's there is no crying row, since the friends' chains never lead to that label. The
// stop key and the sounds are passed in because the girl and the boy each have their own.
std::vector<LoopSound> friendLoops(const char* stopSob, int watchSound, int tenseSound,
                                   std::vector<std::string> sobbing,
                                   std::vector<std::string> watching,
                                   std::vector<std::string> tense) {
    return {{std::move(sobbing), stopSob, -1},
            {std::move(watching), "", watchSound},
            {std::move(tense), "", tenseSound}};
}

}  // namespace

// Fills every table in one go. The callbacks capture this and the places and timers hold addresses
// of member flags, so the level object must stay where it is for as long as the tables are in use.
void Step2_Mossbury::fillTables() {
    // At 20 the door opens and all three child clips become visible, but at 30 only Tilly starts
    // to walk in. The girl and the boy get their "appear" from the can1 and can2 timers below.
    opening = {{20,
                [this] {
                    clip("door").gotoAndStop(2);
                    playEffects("doorOpen");
                    for (const char* child : {"boy", "baby", "girl"}) obj(child).visible = true;
                }},
               {30, [this] { clip("baby").gotoAndStop("appear"); }}};

    // The position in this list is the channel number, so the order must match the Channel enum:
    // Tilly, girl, boy, lesson. Only Tilly's row has a second callback, which restarts her wait
    // time and passes her current wish to myBubble.
    wishChannels = {{"bubble", 8, [this] { actHint(); },
                     [this] {
                         waitTime(kTilly) = 0;
                         myBubble(wishOf(kTilly));
                     }},
                    {"bubble1", 8, [this] { actHint1(); }, {}},
                    {"bubble2", 8, [this] { actHint2(); }, {}},
                    {"bubble3", 8, [this] { actHint3(); }, {}}};

    // A place ties a flag to the clip that draws the child there. The flag is held by address, so
    // clearing hPos1 and setting hPos2 is enough to move Tilly's moods from the door to the teddy.
    MoodPlace tillyDoor{&hPos1, "baby", kTillyIdle, {}, nullptr, kTillyMiss, nullptr,
                        tillyLoops({"watch"}, {"tense"})};
    // "tense1" is the label setBabyTense puts the toys on; listing it here keeps the tense sound
    // going while she is told off.
    MoodPlace tillyTeddy{&hPos2, "teddy", kTillyIdle, {}, nullptr, kTillyMiss, nullptr,
                         tillyLoops({"watch"}, {"tense", "tense1"})};
    // "hereThere" and "lookBoy" are not steps of her mood chain, but the watching and tense sounds
    // may carry on under them.
    MoodPlace tillyTable{&hPos3, "baby1", kTillyIdle, {}, nullptr, kTillyMiss, nullptr,
                         tillyLoops({"watch", "hereThere"}, {"tense", "lookBoy"})};
    // Copied before the condition is set, so tillyTable itself stays unconditional. Only the copy
    // depends on mildAtTable_ and uses the gentler chains.
    MoodPlace tillyTableMild = tillyTable;
    tillyTableMild.when = &mildAtTable_;
    tillyTableMild.idle = kTillyMild;
    tillyTableMild.miss = kTillyMildMiss;
    // The tense labels are a parameter because the horse clip also has "tense1", while the door
    // and table clips do not use it here.
    auto girlAt = [&](const bool* place, const char* clipName, std::vector<std::string> tense) {
        return MoodPlace{place, clipName, friendIdle("1"), {}, nullptr, friendMiss("1"), nullptr,
                         friendLoops("stopSob1", SC::SOUND_WATCH1, SC::SOUND_TENSED1, {"sobbing"},
                                     {"watch"}, std::move(tense))};
    };
    // Serves the door and the cycle only. The table place is built by hand below, since it needs
    // three sets of labels.
    auto boyAt = [&](const bool* place, const char* clipName, std::vector<std::string> tense) {
        return MoodPlace{place, clipName, friendIdle("2"), {}, nullptr, friendMiss("2"), nullptr,
                         friendLoops("stopSob2", SC::SOUND_WATCH2, SC::SOUND_TENSED2, {"sobbing"},
                                     {"watch"}, std::move(tense))};
    };
    // At the table the boy's moods come in three sets: empty-handed, with his paper still
    // blank ("Paper"), and with his drawing ("1").
    MoodPlace boyTable{&bPos3, "boy1",
                       joined(joined(friendIdle("2"), friendIdle("2", "Paper")), friendIdle("2", "1")), {}, nullptr,
                       joined(joined(friendMiss("2"), friendMiss("2", "Paper")), friendMiss("2", "1")), nullptr,
                       friendLoops("stopSob2", SC::SOUND_WATCH2, SC::SOUND_TENSED2,
                                   {"sobbing", "sobbingPaper", "sobbing1"}, {"watch", "watchPaper", "watch1"},
                                   {"tense", "tensePaper", "tense1"})};
    // The order is again Tilly, girl, boy, matching the channel numbers. Both of Tilly's table
    // places point at hPos3; keep the mild one, which has the extra condition, ahead of the
    // unconditional one.
    characters = {{70, {tillyDoor, tillyTeddy, tillyTableMild, tillyTable}},
                  {80, {girlAt(&gPos1, "girl", {"tense"}), girlAt(&gPos2, "horse", {"tense", "tense1"}),
                        girlAt(&gPos3, "girl1", {"tense"})}},
                  {70, {boyAt(&bPos1, "boy", {"tense"}), boyAt(&bPos2, "cycle", {"tense", "tense1"}),
                        boyTable}}};
    // Channel numbers: the girl comes first, then the boy, and Tilly last.
    missOrder = {1, 2, 0};

    // These are the level's own keys for playEffects. Keys such as "laugh", "clap" and "tense1"
    // are played by this level but not listed, so they rely on classOfThreeEffects. "type" and
    // "baloon" are mapped to nothing, which keeps them known but silent.
    effects = classOfThreeEffects({
        {"switch", playOf(SC::SOUND_SWITCH)}, {"talk", playOf(SC::SOUND_TALK)},
        {"doorOpen", playOf(SC::SOUND_DOOROPEN)}, {"doorClose", playOf(SC::SOUND_DOORCLOSE)},
        {"shout", playOf(SC::SOUND_SHOUT)}, {"horse", playOf(SC::SOUND_HORSE)},
        {"teddy", playOf(SC::SOUND_TEDDY)}, {"cycle", playOf(SC::SOUND_CYCLE)},
        {"doll", playOf(SC::SOUND_DOLL)}, {"milk", playOf(SC::SOUND_MILK)},
        {"paint", playOf(SC::SOUND_PAINT)}, {"prayer", playOf(SC::SOUND_PRAYER)},
        {"throw", playOf(SC::SOUND_THROW)}, {"bell", playOf(SC::SOUND_BELL)},
        {"no", playOf(SC::SOUND_NO)}, {"apple", playOf(SC::SOUND_APPLE)},
        {"potato", playOf(SC::SOUND_POTATO)}, {"mango", playOf(SC::SOUND_MANGO)},
        {"carrot", playOf(SC::SOUND_CARROT)}, {"yellow", playOf(SC::SOUND_YELLOW)},
        {"brown", playOf(SC::SOUND_BROWN)}, {"green", playOf(SC::SOUND_GREEN)},
        {"black", playOf(SC::SOUND_BLACK)}, {"hurray", playOf(SC::SOUND_HURRAY)},
        {"tease", playOf(SC::SOUND_TEASE)}, {"poem", playOf(SC::SOUND_POEM)},
        {"good", playOf(SC::SOUND_GOOD)}, {"type", nothing()},
        {"baloon", nothing()},
    });

    // A child can be lifted from the door only once she has walked in and stands there.
    props = {
        {"baby", false, [this] { return hPos1; }},
        {"girl", false, [this] { return gPos1; }},
        {"boy", false, [this] { return bPos1; }},
        {"juice", false, {}},  {"doll", false, {}},   {"box", false, {}},
        {"yellow", false, {}}, {"brown", false, {}},  {"green", false, {}},
        {"black", false, {}},  {"basket", true, {}},  {"fruits", true, {}},
        {"paper", true, {}},   {"color", true, {}},   {"baloon", true, {}},
    };
    heldObjects = {{"Dbaby", "", 0}, {"Dgirl", "", 0}, {"Dboy", "", 0}, {"Dgreen", "wantGreen", 0}};
    // One double can have several rows, told apart by the two numbers ahead of the position:
    // "Dcolor" has 293, 401 under 2 and 255, 388 under 3.
    snapBacks = {{"Dfruits", 0, 1, 375, 432},  {"Dfruits", 0, 2, 405, 409},
                 {"Dfruits", 0, 3, 441, 417},  {"Dfruits", 5, 4, 471, 431},
                 {"Dfruits", 6, 4, 459, 412},  {"Dyellow", 0, 0, 280, 329},
                 {"Dblack", 0, 0, 273, 339},   {"Dbrown", 0, 0, 254, 359},
                 {"Dgreen", 0, 0, 264, 349},   {"Dcolor", 2, 0, 293, 401},
                 {"Dcolor", 3, 0, 255, 388},   {"Dbaloon", 2, 0, 688, 376},
                 {"Dbaloon", 3, 0, 716, 368}};
    // The cycle and the horse are listed although they are toys. They are opened when their turn
    // comes: the cycle by teddyLaughEnded and wrenGone, the horse by cycleLaughEnded and seatBoy.
    hitAreas = {"hitBaby", "hitGirl", "hitBoy", "hitFreind", "hitPlace", "hitGreen", "cycle", "horse"};

    // Two groups are needed because "baby1" uses the same labels for different moments: "clap"
    // leads to prayerClapEnded in group 0 and to lessonClapEnded in group 1. Whoever starts the
    // animation must turn on the right group, as callNext does with 1 and the prayer timer with 0.
    celebrations = {{10,
                     {{"teddy", "laugh", [this] { teddyLaughEnded(); }},
                      {"cycle", "laugh", [this] { cycleLaughEnded(); }},
                      {"horse", "laugh", [this] { horseLaughEnded(); }},
                      {"baby1", "clap", [this] { prayerClapEnded(); }},
                      {"baby1", "laugh", [this] { yellowLaughEnded(); }},
                      {"baby1", "endLaugh", [this] { endOfLevel(); }}}},
                    {20,
                     {{"baby1", "clap", [this] { lessonClapEnded(); }},
                      {"baby1", "laugh", [this] { lessonLaughEnded(); }},
                      {"baby1", "hurray", [this] { hurrayEnded(); }}}}};

    rubs = {{"hit", "moveHand", 0, "", 4, [this] { ++loopCnt; },
             [this] {
                 // Cleared before strokeDone so that whatever it starts counts from zero; the
                 // seating and the prayer use the same loopCnt.
                 loopCnt = 0;
                 strokeDone();
             }}};

    // Each timer watches one flag and lists the counts at which its steps run. Code that raises a
    // flag should clear loopCnt with it, as seatTilly does for can4 and startPrayer for isPray.
    timers_ = {
        {&can1, {{15, [this] {
                      obj("girl").visible = true;
                      clip("girl").gotoAndStop("appear");
                  }}}},
        {&can2, {{5, [this] {
                      obj("boy").visible = true;
                      clip("boy").gotoAndStop("appear");
                  }}}},
        {&can4, {{20, [this] {
                      obj("wren1").visible = true;
                      clip("wren1").gotoAndStop("appear");
                  }},
                 {22, [this] {
                      nextAction4 = "startPrayer";
                      say("fr_welcome", "innerHint");
                      clip("baby1").gotoAndStop("lookWren");
                  }}}},
        {&can5, {{20, [this] { clip("baby1").gotoAndStop("brownOver"); }}}},
        {&isShow, {{20, [this] {
                        announce("moveHand");
                        startWaiting(0);
                    }}}},
        {&can3, {{50, [this] {
                      // The toys' loops are silenced before the throw. The rest follows on the
                      // same count: throw at 50, bell from 70 to 100, Wren at 120.
                      for (int s : {SC::SOUND_HORSE, SC::SOUND_CYCLE, SC::SOUND_TEDDY}) stopSound(s);
                      clip("horse").gotoAndStop("throwAnim");
                      clip("cycle").gotoAndStop("getDown");
                      clip("teddy").gotoAndStop("throwAnim");
                      playEffects("throw");
                  }},
                 {70, [this] {
                      clip("bell").gotoAndStop(2);
                      playEffects("bell");
                  }},
                 {100, [this] {
                      clip("bell").gotoAndStop(1);
                      stopSound(SC::SOUND_BELL);
                  }},
                 {120, [this] {
                      obj("wren").visible = true;
                      clip("wren").gotoAndStop("appear");
                  }}}},
        {&isPray, {{70, [this] {
                        clip("bubble3").gotoAndStop(1);
                        stopSound(SC::SOUND_PRAYER);
                        for (const char* child : {"baby1", "boy1", "girl1"}) clip(child).gotoAndStop("clap");
                        playEffects("clap");
                        // All three children clap, but only "baby1" has a "clap" row in this
                        // group, so the end of her clip alone moves the story on to
                        // prayerClapEnded.
                        celebration(0).on = true;
                    }}}},
        {&isPray1, {{120, [this] {
                         waiting(kTilly) = false;
                         announce("fr_poem1", 3);
                     }}}},
    };
}

// Each child is drawn by one clip at a time; a carried child by none.
void Step2_Mossbury::addInvariants() {
    // An empty result means the rule holds; otherwise the text describes the breach. Adding the
    // flags counts the places, and 0 is allowed, since a child may not have walked in yet or may
    // be carried.
    invariants.push_back({"eachChildAtOnePlaceAtMost", [this]() -> std::string {
        const struct {
            const char* who;
            int places;
            const char* dbl;
        } kids[] = {{"Tilly", hPos1 + hPos2 + hPos3, "Dbaby"},
                    {"the girl", gPos1 + gPos2 + gPos3, "Dgirl"},
                    {"the boy", bPos1 + bPos2 + bPos3, "Dboy"}};
        for (auto& k : kids) {
            // With hPos1 and hPos2 both set the sum is 2 and the report reads "Tilly is at 2
            // places at once".
            if (k.places > 1) return std::string(k.who) + " is at " + std::to_string(k.places) + " places at once";
            if (k.places && carrying(k.dbl)) return std::string(k.who) + " is carried and at a place";
        }
        return "";
    }});
    // One double on the pointer, and every other one parked off-stage (a snap-back flies the
    // one that was carried).
    invariants.push_back({"neverTwoCarried", [this]() -> std::string {
        // A double counts as out when its x is above -250: one at 375 counts, one at -300 is
        // parked. One out is normal; two or more are reported. has() comes first so that a double
        // absent from the scene is not looked up.
        int out = 0;
        for (const char* d : {"Dbaby", "Dgirl", "Dboy", "Djuice", "Ddoll", "Dbox", "Dyellow", "Dbrown", "Dgreen",
                              "Dblack", "Dbasket", "Dfruits", "Dpaper", "Dcolor", "Dbaloon"})
            if (has(d) && obj(d).x > -250) ++out;
        return out > 1 ? std::to_string(out) + " doubles are off their parking place at once" : "";
    }});
}

void Step2_Mossbury::exposeLevelFields() {
    // The array is local, but it holds the addresses of members, so what exposeField receives
    // stays valid for as long as the level exists.
    const std::pair<const char*, const bool*> flags[] = {
        {"hPos1", &hPos1}, {"hPos2", &hPos2}, {"hPos3", &hPos3}, {"gPos1", &gPos1},
        {"gPos2", &gPos2}, {"gPos3", &gPos3}, {"bPos1", &bPos1}, {"bPos2", &bPos2},
        {"bPos3", &bPos3}, {"flag", &flag},   {"can1", &can1},   {"can2", &can2},
        {"can3", &can3},   {"can4", &can4},   {"can5", &can5},   {"isPray", &isPray},
        {"isPray1", &isPray1}, {"isShow", &isShow}, {"baloonFlag", &baloonFlag},
        {"isBlackDone", &isBlackDone}};
    for (auto& [fieldName, field] : flags) exposeField(fieldName, field);
    exposeField("talkCnt", &talkCnt);
    exposeField("nextAction4", &nextAction4);
    exposeField("chapter", &chapter);
    exposeField("animToPlay", &animToPlay);
}
