// Level 4's setup, hints and the routing of presses to its acts: each lift, tap and drop is a
// row, and for one name the rows are tried top to bottom.
#include "levels/level4/Step4_Mossbury.h"

#include <cmath>
#include <functional>

#include "audio/SoundController_Mossbury.h"
#include "levels/level4/level4_scripts.h"

using SC = SoundController_Mossbury;
using L = Step4_Mossbury;

namespace {

bool hasPart(const std::string& label, const char* part) { return label.find(part) != std::string::npos; }

}  // namespace

// Each lift, tap and drop is a row; for one pressed name the rows are tried top to bottom.
// A child is lifted only from where he or she is.
void Step4_Mossbury::fillRows() {
    auto act = [this](void (Step4_Mossbury::*f)()) { return [this, f] { (this->*f)(); }; };
    auto on = [this](const char* object, const char* part) {
        return [this, object, part] { return hasPart(clip(object).currentLabel(), part); };
    };
    auto at = [](const bool& place, std::function<bool()> also) {
        return [&place, also] { return place && (!also || also()); };
    };
    taps = {
        //  target     wish         canAct hand closed act                         gate, channel
        {"baby1", "fr_car", true, 0, "", act(&L::liftTillyFromSeat), at(hPos4, {}), kTilly},
        {"wren", "fr_wren", true, 0, "", act(&L::callWrenToFront), {}, kBoy},
        {"wren", "fr_music", true, 0, "", act(&L::askForMusic), {}, kTilly},
        {"cycle", "fr_horse", true, 0, "", act(&L::liftTillyFromCycle), at(hPos2, on("cycle", "baby")), kTilly},
        {"cycle", "fr_slide", true, 0, "", act(&L::liftTillyFromCycle), at(hPos2, on("cycle", "baby")), kTilly},
        {"cycle", "fr_toy", true, 0, "", act(&L::liftTillyFromCycle), at(hPos2, on("cycle", "baby")), kTilly},
        {"cycle", "fr_freinds", true, 0, "", act(&L::liftBoyFromCycle),
         at(bPos4, [this] { return clip("jump").currentLabel() == "freind1" && hasPart(clip("cycle").currentLabel(), "boy"); }),
         kTilly},
        {"hitSlide", "pickMe", true, 0, "", act(&L::liftFallenTilly),
         at(hPos6, [this] { return clip("slide").currentFrame() == 3; }), kTilly},
        {"horse", "fr_toy", true, 0, "", act(&L::liftTillyFromHorse), at(hPos3, on("horse", "baby")), kTilly},
        {"horse", "fr_cycle", true, 0, "", act(&L::liftTillyFromHorse), at(hPos3, on("horse", "baby")), kTilly},
        {"horse", "fr_swing", true, 0, "", act(&L::liftGirlFromHorse), at(gPos4, on("horse", "girl")), kGirl},
        {"teddy", "fr_jump", true, 0, "", act(&L::liftTillyFromTeddy),
         at(hPos7, [this] { return clip("teddy").currentFrame() != 1; }), kTilly},
        {"drum", "fr_toy", true, 0, "", act(&L::liftBoyFromDrum), at(bPos2, on("drum", "boy")), kBoy},
        {"drum", "fr_cycle", true, 0, "", act(&L::liftBoyFromDrum), at(bPos2, on("drum", "boy")), kBoy},
        {"swing", "fr_car", true, 0, "", act(&L::liftGirlFromSwingToCar),
         at(gPos2, [this] { return clip("swing").currentLabel() != "blank"; }), kGirl},
        {"swing", "fr_freinds", true, 0, "", act(&L::liftGirlFromSwingToJump),
         at(gPos2, [this] { return clip("swing").currentLabel() != "blank"; }), kTilly},
        {"toy", "fr_toy1", true, 0, "", act(&L::tapToyToShare), {}, kTilly},
        {"toy", "fr_drum", true, 0, "", act(&L::liftBoyFromToy), at(bPos3, {}), kBoy},
        {"car", "fr_horse", true, 0, "", act(&L::liftGirlFromCar),
         at(gPos3, [this] { return clip("car").currentLabel() == "fr_static"; }), kGirl},
        {"car", "fr_cycle", true, 0, "", act(&L::liftTillyFromCar),
         at(hPos5, [this] { return clip("car").currentLabel() == "fr_baby"; }), kTilly},
    };
    // Tilly's drops, then the girl's and the boy's: the friends join Tilly on the jumping
    // area before anything else is tried for them.
    targetDrops = {
        //  double  wish        target      hand canAct dblFrame act                 gate, channel
        {"Dbaby", "fr_cycle", "cycle", 0, false, 0, act(&L::tillyOnCycle), {}, kTilly},
        {"Dbaby", "fr_horse", "horse", 0, false, 0, act(&L::tillyOnHorse), {}, kTilly},
        {"Dbaby", "fr_toy", "hitBaby1", 0, false, 0, act(&L::tillyBesideToy), {}, kTilly},
        {"Dbaby", "fr_car", "car", 0, false, 0, act(&L::tillyInCar), {}, kTilly},
        {"Dbaby", "fr_slide", "hitSlide1", 0, false, 0, act(&L::tillyOnSlide), {}, kTilly},
        {"Dbaby", "pickMe", "teddy", 0, false, 0, act(&L::tillyOnTeddy), {}, kTilly},
        {"Dbaby", "fr_jump", "jump", 0, false, 0, act(&L::tillyOnJump), {}, kTilly},
        {"Dgirl", "fr_freinds", "jump", 0, true, 0, act(&L::girlJoinsJump), {}, kTilly},
        {"Dgirl", "fr_swing", "swing", 0, false, 0, act(&L::girlOnSwing), {}, kGirl},
        {"Dgirl", "fr_car", "car", 0, false, 0, act(&L::girlInCar), {}, kGirl},
        {"Dgirl", "fr_horse", "horse", 0, false, 0, act(&L::girlOnHorse), {}, kGirl},
        {"Dboy", "fr_freinds", "jump", 0, true, 0, act(&L::boyJoinsJump), {}, kTilly},
        {"Dboy", "fr_drum", "drum", 0, false, 0, act(&L::boyOnDrum), {}, kBoy},
        {"Dboy", "fr_toy", "toy", 0, false, 0, act(&L::boyAtToy), {}, kBoy},
        {"Dboy", "fr_cycle", "cycle", 0, false, 0, act(&L::boyOnCycle), {}, kBoy},
    };
    characterDrops = {
        {"Dbaloon", "fr_baloon", "baby1", 0, true, 0, act(&L::giveBalloon), at(hPos4, {}), kTilly},
    };
    auto when = [](const bool& place) { return [&place] { return place; }; };
    hints = {
        //  wish          frame double     whileCarried gate, channel
        {"fr_toy1", 3},
        {"fr_toy", 22, "", true, when(hPos2)},
        {"fr_toy", 21, "", true, when(hPos3)},
        {"fr_freinds", 5},
        {"fr_music", 7},
        {"fr_baloon", 19, "Dbaloon", true},
        {"fr_cycle", 20, "", true, when(hPos1)},
        {"fr_horse", 20, "", true, when(hPos1)},
        {"fr_wren", 10, "", true, {}, kBoy},
    };
}

Step4_Mossbury::Step4_Mossbury() : Level_Mossbury(withScripts("Step4_Mossbury", bindLevel4Scripts), values()) {
    fillTables();
    fillRows();
    exposeLevelFields();
    setScreen();
}

void Step4_Mossbury::setScreen() {
    // The allowance and its display are the framework's part.
    for (const char* later : {"wren1", "boy", "girl", "baby", "baby1"}) obj(later).visible = false;
    for (const char* child : {"boy", "girl", "baby"}) clip(child).gotoAndStop("static");
    placeBubble(kTilly, "baby");
    placeBubble(kGirl, "girl");
    placeBubble(kBoy, "boy");
    wrenCnt = 0;
    clip("wren").gotoAndStop("normal");
    sensitive("toy", false);
}

void Step4_Mossbury::init() {
    Level_Mossbury::init();
    actArray = {"fr_horse", "fr_cycle"};
    // A bubble over a child must not take the press meant for the child.
    for (const char* b : {"bubble", "bubble1", "bubble2", "bubble3", "bubble9"}) {
        obj(b).mouseEnabled = false;
        if (auto* c = obj(b).asContainer()) c->mouseChildren = false;
    }
}

engine::Clip& Step4_Mossbury::inner(const std::string& holder, const std::string& name) {
    if (auto* c = obj(holder).asContainer())
        if (auto* o = c->getChildByName(name))
            if (auto* found = o->asClip()) return *found;
    return clip(holder + "." + name);
}

// A pick: the child's sounds stop, the place is left, the bubble goes, the hint points at
// where the child is to go.
void Step4_Mossbury::actProp() {
    if (carrying("Dbaby")) {
        silence(kTilly);
        hPos1 = false;
        hideBubble(kTilly);
        if (tillyWish() == "fr_horse") hint(9);
        else if (tillyWish() == "fr_cycle") hint(8);
    } else if (carrying("Dgirl")) {
        silence(kGirl);
        gPos1 = false;
        hideBubble(kGirl);
        hint(13);
        sensitive("horse", true);
    } else if (carrying("Dboy")) {
        silence(kBoy);
        bPos1 = false;
        hideBubble(kBoy);
        hint(12);
        sensitive("cycle", true);
    } else if (carrying("Dbaloon") && wishReady("fr_baloon", kTilly)) {
        hint(19);
    }
}

void Step4_Mossbury::restoreHint() {
    if (carrying("Dbaloon") && tillyWish() == "fr_baloon") hint(1);
    sensitive("baloon", true);
    if (auto* c = obj("baloon").asContainer()) c->mouseChildren = false;
}

// Tilly's bubble has come to rest: the hint, and what her wish opens up.
void Step4_Mossbury::actHint() {
    if (tillyWish() == "fr_toy1") {
        sensitive("toy", true);
    } else if (tillyWish() == "fr_freinds") {
        sensitive("swing", true);
        if (auto* c = obj("swing").asContainer()) c->mouseChildren = false;
        // The girl on the swing only glances over while Tilly calls.
        waiting(kGirl) = false;
        waitTime(kGirl) = 0;
        flag1 = true;
    }
    showHint(kTilly);
}

void Step4_Mossbury::actHint1() { showHint(kBoy); }

void Step4_Mossbury::onEnter(engine::Event& e) {
    Level_Mossbury::onEnter(e);
    keepWishPicturesReadable();
}

// A bubble mirrored to point at a child from the other side keeps its picture the right way
// round; the pop-in sets the picture's scale every frame, so this follows it each tick.
void Step4_Mossbury::keepWishPicturesReadable() {
    for (const char* b : {"bubble", "bubble1", "bubble2"}) {
        engine::DisplayObject& bubble = obj(b);
        engine::DisplayObject& picture = obj(std::string(b) + ".hint");
        double size = std::abs(picture.scaleX);
        picture.scaleX = bubble.scaleX < 0 ? -size : size;
    }
}

// A balloon for Tilly, seated by the toy.
void Step4_Mossbury::giveBalloon() {
    removeDragObject();
    loopCnt = 0;
    clip("baby1").gotoAndStop("baloonAnim");
    hint(1);
    tillyWish() = "";
    clip("Dbaloon").gotoAndStop(2);
    updateScoreBar();
    hideBubble(kTilly);
    clockStops(kTilly);
}

// A child is lifted from where he or she sits: the double follows the pointer, the child's
// sounds stop, the place is left and the bubble goes; the hint shows where to (0: as it is).
void Step4_Mossbury::lift(int who, bool& place, int hintFrame) {
    static const char* const kDoubles[] = {"Dbaby", "Dgirl", "Dboy"};
    carry(kDoubles[who]);
    silence(who);
    place = false;
    hideBubble(who);
    if (hintFrame) hint(hintFrame);
}

void Step4_Mossbury::silence(int who) {
    switch (who) {
        case 0:
            playEffects("stopCry");
            playEffects("stopSob");
            stopSound(SC::SOUND_WATCH);
            stopSound(SC::SOUND_TENSED);
            break;
        case 1:
            playEffects("stopSob1");
            stopSound(SC::SOUND_WATCH1);
            stopSound(SC::SOUND_TENSED1);
            break;
        default:
            playEffects("stopSob2");
            stopSound(SC::SOUND_WATCH2);
            stopSound(SC::SOUND_TENSED2);
            break;
    }
}

// What every successful drop of a child does: the carry ends, the act scores for that child,
// the hint goes and the child's clock stops; the bubble moves beside the new place ("": it
// stays), and the clock's count starts again (Tilly's only when her bubble moves).
void Step4_Mossbury::landed(int who, const std::string& place) {
    removeDragObject();
    if (who == kTilly) updateScoreBar();
    else if (who == kGirl) updateScoreBar1();
    else updateScoreBar2();
    hint(1);
    waiting(who) = true;
    if (who == kTilly) loopCnt = 0;
    if (who == kBoy) loopCnt2 = 0;
    if (!place.empty()) placeBubble(who, place);
    if (who != kTilly || !place.empty()) waitTime(who) = 0;
}

void Step4_Mossbury::clockRuns(int who) {
    waiting(who) = false;
    waitTime(who) = 0;
}

void Step4_Mossbury::clockStops(int who) {
    waiting(who) = true;
    waitTime(who) = 0;
}

// One more pass of a looping animation; on the last the count starts again and the
// animation stops there.
bool Step4_Mossbury::lastLoop(int& counter, int loops, engine::Clip* animation) {
    if (++counter < loops) return false;
    counter = 0;
    if (animation) animation->stop();
    return true;
}

namespace {

// Where each child's bubble goes beside a place: its tail's tip just by the child's head.
struct BubbleSpot {
    int who;
    const char* place;
    double x, y;
    bool mirrored;  // pointing the other way
};

const BubbleSpot kBubbleSpots[] = {
    {L::kTilly, "baby", 306, 218, false},    {L::kTilly, "cycle", 224, 280, false},
    {L::kTilly, "horse", 604, 156, true},    {L::kTilly, "hitBaby1", 484, 318, true},
    {L::kTilly, "car", 258, 292, true},      {L::kTilly, "hitSlide", 502, 188, true},
    {L::kTilly, "teddy", 580, 338, true},   {L::kTilly, "jump", 518, 228, false},
    {L::kGirl, "girl", 436, 218, false},     {L::kGirl, "swing", 676, 124, true},
    {L::kGirl, "car", 212, 292, true},       {L::kGirl, "horse", 604, 156, true},
    {L::kBoy, "boy", 371, 218, false},       {L::kBoy, "drum", 690, 294, true},
    {L::kBoy, "toy", 384, 318, true},        {L::kBoy, "cycle", 224, 280, false},
};

}  // namespace

void Step4_Mossbury::placeBubble(int who, const std::string& place) {
    static const char* const kBubbles[] = {"bubble", "bubble1", "bubble2"};
    for (const BubbleSpot& spot : kBubbleSpots) {
        if (spot.who != who || place != spot.place) continue;
        engine::DisplayObject& bubble = obj(kBubbles[who]);
        bubble.x = spot.x;
        bubble.y = spot.y;
        bubble.scaleX = spot.mirrored ? -1 : 1;
        return;
    }
}
