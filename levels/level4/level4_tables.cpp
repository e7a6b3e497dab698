// Level 4's values and tables: what the shared machinery reads every tick and every press.
#include "audio/SoundController_Mossbury.h"
#include "levels/framework/class_sounds.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

LevelParams Step4_Mossbury::values() {
    LevelParams p;
    p.level = 4;
    p.levelTime = 220;
    p.barStepPeriod = 6;
    p.barRiseLength = 24;
    p.barChannels = 3;
    p.openingAfterBar = true;
    return p;
}

namespace {

// A mood family: the five labels of one place, named with a prefix ("baby" on the rides).
struct Moods {
    // The order matters because the families are filled by position. An empty label stands for a
    // mood the place lacks, as with crying in seated1 below.
    std::string normal, watch, tense, sobbing, crying;
};
// The prefix capitalises the mood: "" gives "watch", while "baby" gives "babyWatch".
Moods moods(const std::string& prefix) {
    if (prefix.empty()) return {"normal", "watch", "tense", "sobbing", "crying"};
    return {prefix + "Normal", prefix + "Watch", prefix + "Tense", prefix + "Sobbing", prefix + "Crying"};
}

// Tilly, idle: watch, tense, then between sobbing and tense; crying calms to sobbing.
MoodChain tillyIdle(const Moods& m) {
    // Each row reads: from this label, go to that one and play these effects. An idle Tilly runs
    // normal, watch, tense, sobbing, tense, sobbing and so on. No row here leads into crying; it
    // only has a way out.
    return {{m.normal, m.watch, {"watch"}},
            {m.watch, m.tense, {"tense"}},
            {m.tense, m.sobbing, {"sob"}},
            {m.sobbing, m.tense, {"tense"}},
            {m.crying, m.sobbing, {"sob"}}};
}
// A miss upsets a waiting child by one step: content or watching turns tense, tense sobs.
MoodChain upset(const Moods& m, const std::string& tense, const std::string& sob) {
    // The effect names come in whole because the children's differ: "tense" for Tilly, "tense1"
    // for the girl, "tense2" for the boy. Sobbing and crying have no row, so this chain takes a
    // child no further than sobbing.
    return {{m.normal, m.tense, {tense}}, {m.watch, m.tense, {tense}}, {m.tense, m.sobbing, {sob}}};
}
// A friend, idle: watch, tense, sobbing, and no further.
MoodChain friendIdle(const Moods& m, const std::string& n) {
    // The suffix n goes on the effects only, not on the labels: with "2", the step from normal to
    // watch plays "watch2".
    return {{m.normal, m.watch, {"watch" + n}}, {m.watch, m.tense, {"tense" + n}}, {m.tense, m.sobbing, {"sob" + n}}};
}
// Only glancing up: normal and watch in turn.
MoodChain glances(const Moods& m, const std::string& n) {
    // The way back to normal carries an empty effect list, so looking down again adds no sound.
    return {{m.normal, m.watch, {"watch" + n}}, {m.watch, m.normal, {}}};
}

// A row fills one of two fields: crying and sobbing name an effect and leave the sound at -1,
// while watching and tense leave the name empty and give a sound. The labels come as lists because
// one clip can hold several labels for the same mood.
std::vector<LoopSound> tillyLoops(std::vector<std::string> crying, std::vector<std::string> sobbing,
                                  std::vector<std::string> watching, std::vector<std::string> tense) {
    return {{std::move(crying), "stopCry", -1},
            {std::move(sobbing), "stopSob", -1},
            {std::move(watching), "", SC::SOUND_WATCH},
            {std::move(tense), "", SC::SOUND_TENSED}};
}
std::vector<LoopSound> tillyLoops(const Moods& m) { return tillyLoops({m.crying}, {m.sobbing}, {m.watch}, {m.tense}); }

std::vector<LoopSound> friendLoops(const Moods& m, const char* stopSob, int watch, int tense) {
    return {{{m.sobbing}, stopSob, -1}, {{m.watch}, "", watch}, {{m.tense}, "", tense}};
}

}  // namespace

// The tables hold addresses of this object's flags and lambdas that capture this, so they see each
// change at once but are good only as long as this very object lives. Most tables are assigned
// afresh, but invariants is appended to, so a second call would add its check twice.
void Step4_Mossbury::fillTables() {
    opening = {{20,
                [this] {
                    clip("wren").gotoAndStop("doorAnim");
                    inner("wren", "mc").gotoAndPlay(2);
                }}};
    wishChannels = {{"bubble", 8, [this] { actHint(); }, [this] { waitTime(kTilly) = 0; }},
                    {"bubble1", 8, {}, {}},
                    {"bubble2", 8, [this] { actHint1(); }, {}}};

    const Moods plain = moods(""), baby = moods("baby"), girlOn = moods("girl"), boyOn = moods("boy");
    // boyOnDrum() puts baby1 on "normal1" once Tilly has the toy for herself, so the seat needs a
    // second family. Its crying label can stay empty because upset(), the one builder it is passed
    // to, does not read it.
    const Moods seated1{"normal1", "watch1", "tense1", "sobbing1", ""};

    // Both families share one chain, and the labels keep them apart. In the second, sobbing1 has
    // no row out, so there she does not swing back to tense as she does in the first.
    MoodChain seatedIdle = tillyIdle(plain);
    for (auto& s : MoodChain{{"normal1", "watch1", {"watch"}}, {"watch1", "tense1", {"tense"}},
                             {"tense1", "sobbing1", {"sob"}}})
        seatedIdle.push_back(s);
    MoodChain seatedMiss = upset(plain, "tense", "sob");
    for (auto& s : upset(seated1, "tense", "sob")) seatedMiss.push_back(s);

    MoodPlace tillyStanding{&hPos1, "baby", tillyIdle(plain), {}, nullptr, upset(plain, "tense", "sob"), &flag,
                            tillyLoops(plain)};
    // The riding label "babyCycle" and the "babyBack" that follows have no row, so the idle chain
    // finds its start only when babyCycleDone() puts the clip on "babyNormal".
    MoodPlace tillyCycle{&hPos2, "cycle", tillyIdle(baby), {}, nullptr, upset(baby, "tense", "sob"), &flag,
                         tillyLoops(baby)};
    MoodPlace tillyHorse{&hPos3, "horse", tillyIdle(baby), {}, nullptr, upset(baby, "tense", "sob"), &flag,
                         tillyLoops(baby)};
    MoodPlace tillySeated{&hPos4, "baby1", seatedIdle, {}, nullptr, seatedMiss, &flag,
                          tillyLoops({"crying"}, {"sobbing", "sobbing1"}, {"watch", "watch1"}, {"tense", "tense1"})};
    // girlOnSwing() puts the teddy on "normal" and starts Tilly's clock, which is where this chain
    // begins.
    MoodPlace tillyTeddy{&hPos7, "teddy", tillyIdle(plain), {}, nullptr, upset(plain, "tense", "sob"), &flag,
                         tillyLoops(plain)};
    // Her clock never runs on the jumping area: its moods only keep her sounds in step.
    MoodPlace tillyJump{&hPos8, "jump", {}, {}, nullptr, {}, &flag, tillyLoops(plain)};

    MoodPlace girlStanding{&gPos1, "girl", friendIdle(plain, "1"), {}, nullptr, upset(plain, "tense1", "sob1"),
                           &flag1, friendLoops(plain, "stopSob1", SC::SOUND_WATCH1, SC::SOUND_TENSED1)};
    // On the swing her clock runs only while Tilly calls her friends, and then she glances.
    MoodPlace girlSwing{&gPos2, "swing", {}, glances(girlOn, "1"), &flag1, {}, &flag1,
                        friendLoops(girlOn, "stopSob1", SC::SOUND_WATCH1, SC::SOUND_TENSED1)};
    MoodChain girlHorseIdle = {{"girlNormal", "girlWatch", {"watch1"}},
                               {"girlWatch", "girlTense", {"tense1"}},
                               {"girlSobbing", "girlSobbing", {"sob1"}}};
    MoodPlace girlHorse{&gPos4, "horse", girlHorseIdle, {}, nullptr, upset(girlOn, "tense1", "sob1"), &flag1,
                        friendLoops(girlOn, "stopSob1", SC::SOUND_WATCH1, SC::SOUND_TENSED1)};

    MoodPlace boyStanding{&bPos1, "boy", friendIdle(plain, "2"), {}, nullptr, upset(plain, "tense2", "sob2"),
                          &flag2, friendLoops(plain, "stopSob2", SC::SOUND_WATCH2, SC::SOUND_TENSED2)};
    // The chain starts at "boyNormal", where drumDone() leaves the clip; the drumming label
    // "boyAnim" has no row.
    MoodPlace boyDrum{&bPos2, "drum", friendIdle(boyOn, "2"), {}, nullptr, upset(boyOn, "tense2", "sob2"), &flag2,
                      friendLoops(boyOn, "stopSob2", SC::SOUND_WATCH2, SC::SOUND_TENSED2)};
    MoodPlace boyToy{&bPos3, "toy", friendIdle(plain, "2"), {}, nullptr, upset(plain, "tense2", "sob2"), &flag2,
                     friendLoops(plain, "stopSob2", SC::SOUND_WATCH2, SC::SOUND_TENSED2)};
    // On the cycle he only glances, and only while the girl is with Tilly on the jumping area.
    MoodPlace boyCycle{&bPos4, "cycle", {}, glances(boyOn, "2"), &flag2, {}, &flag2,
                       {{{"boyWatch"}, "", SC::SOUND_WATCH2}}};

    // The children stand in the order Tilly, girl, boy, as the bubbles do in wishChannels. The car
    // and the slide (hPos5, hPos6, gPos3) have no mood place, nor do the friends on the jumping
    // area (gPos5, bPos5).
    characters = {{60, {tillyStanding, tillyCycle, tillyHorse, tillySeated, tillyTeddy, tillyJump}},
                  {80, {girlStanding, girlSwing, girlHorse}},
                  {60, {boyStanding, boyDrum, boyToy, boyCycle}}};
    for (auto& child : characters) child.waiting = true;
    // A miss upsets the girl first, then the boy, then Tilly.
    missOrder = {kGirl, kBoy, kTilly};

    // The ride, toy, drum and jump sounds are not listed here because playEffects() handles those
    // names itself before it turns to the base class. The sound of "dj" is the one showLevelUp()
    // stops.
    effects = classOfThreeEffects({
        {"doorOpen", playOf(SC::SOUND_DOOROPEN)}, {"doorClose", playOf(SC::SOUND_DOORCLOSE)},
        {"shout", playOf(SC::SOUND_SHOUT)}, {"switch", playOf(SC::SOUND_SWITCH)},
        {"slider", playOf(SC::SOUND_SLIDE)}, {"thanks", playOf(SC::SOUND_THANK)},
        {"dj", playOf(SC::SOUND_DJ)},
    });

    // Builds a test that reads the wish when it is called, not now. The list is captured by value
    // because the caller's braces are gone by then. With {"fr_cycle", "fr_horse"}, a wish of
    // "fr_horse" passes and "fr_toy" fails; a bubble that is not ready fails before the wishes are
    // looked at.
    auto wishReadyFor = [this](std::vector<std::string> wishes, int channel) {
        return [this, wishes, channel] {
            if (!bubbleAtCanAct(channel)) return false;
            for (auto& w : wishes)
                if (wishOf(channel) == w) return true;
            return false;
        };
    };
    props = {{"baloon", true, {}},
             {"baby", false, wishReadyFor({"fr_cycle", "fr_horse"}, kTilly)},
             {"girl", false, wishReadyFor({"fr_swing"}, kGirl)},
             {"boy", false, wishReadyFor({"fr_drum"}, kBoy)}};
    heldObjects = {{"Dbaby", "", 0}, {"Dgirl", "", 0}, {"Dboy", "", 0}};
    snapBacks = {{"Dbaloon", 2, 0, 71, 252}, {"Dbaloon", 3, 0, 39, 215}};
    // These are bare landing spots, switched on when needed: hitBaby1 and hitSlide1 as Tilly is
    // lifted for the toy or the slide, hitSlide once she has fallen.
    hitAreas = {"hitBaby1", "hitSlide", "hitSlide1"};
    // Clip and label tell which celebration is ending. babyHorseDone() and boyAtToy() both put the
    // horse on "babyLaugh" and set the next wish beforehand, so horseLaughDone() serves both. This
    // single row is the celebration(0) that musicOn() resets.
    celebrations = {{40,
                     {{"baby", "jump", [this] { welcomeDone(); }},
                      {"horse", "babyLaugh", [this] { horseLaughDone(); }}}}};
    // The strokes count in the clips' shared loop counter.
    rubs = {{"teddy", "moveHand", kTilly, "", 4, [this] { ++loopCnt; }, [this] { tillyComforted(); }}};

    // An empty string means the rule holds. Zero places pass too, as when a child is being
    // carried. If hPos2 were still set when tillyOnHorse() sets hPos3, the sum would be 2 and be
    // reported.
    invariants.push_back({"eachChildAtOnePlaceAtMost", [this]() -> std::string {
        const int tilly = hPos1 + hPos2 + hPos3 + hPos4 + hPos5 + hPos6 + hPos7 + hPos8;
        const int girl = gPos1 + gPos2 + gPos3 + gPos4 + gPos5;
        const int boy = bPos1 + bPos2 + bPos3 + bPos4 + bPos5;
        // Only the first breach is returned, so a report about Tilly may hide one about the girl
        // or the boy.
        if (tilly > 1) return "Tilly is at " + std::to_string(tilly) + " places at once";
        if (girl > 1) return "the girl is at " + std::to_string(girl) + " places at once";
        if (boy > 1) return "the boy is at " + std::to_string(boy) + " places at once";
        return "";
    }});
}

void Step4_Mossbury::exposeLevelFields() {
    exposeField("flag", &flag);
    exposeField("flag1", &flag1);
    exposeField("flag2", &flag2);
    // A new place flag has to be added both here and to the sums in the check above, or it goes
    // unseen in one of them.
    const std::pair<const char*, const bool*> places[] = {
        {"hPos1", &hPos1}, {"hPos2", &hPos2}, {"hPos3", &hPos3}, {"hPos4", &hPos4}, {"hPos5", &hPos5},
        {"hPos6", &hPos6}, {"hPos7", &hPos7}, {"hPos8", &hPos8}, {"gPos1", &gPos1}, {"gPos2", &gPos2},
        {"gPos3", &gPos3}, {"gPos4", &gPos4}, {"gPos5", &gPos5}, {"bPos1", &bPos1}, {"bPos2", &bPos2},
        {"bPos3", &bPos3}, {"bPos4", &bPos4}, {"bPos5", &bPos5}};
    for (auto& [n, f] : places) exposeField(n, f);
    // The drum counts its loops apart from loopCnt, since the boy may drum while Tilly's ride is
    // counting there.
    exposeField("loopCnt2", &loopCnt2);
    exposeField("cycleCnt", &cycleCnt);
    exposeField("wrenCnt", &wrenCnt);
    exposeField("chapter", &chapter);
    exposeField("actArray", &actArray);
    exposeField("currentSnd", &currentSnd);
    // These turn true when a child lands on the ride and false when another activity cuts its
    // sound off, so a false one explains a silent ride.
    exposeField("sndCycle", &sndCycle);
    exposeField("sndHorse", &sndHorse);
    exposeField("sndSwing", &sndSwing);
}
