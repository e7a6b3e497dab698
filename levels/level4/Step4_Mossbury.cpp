// Level 4's setup, hints and the routing of presses to its acts: each lift, tap and drop is a
// row, and for one name the rows are tried top to bottom.
#include "levels/level4/Step4_Mossbury.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "audio/SoundController_Mossbury.h"
#include "levels/level4/level4_scripts.h"

using SC = SoundController_Mossbury;
using L = Step4_Mossbury;

namespace {

const std::string& boundScene() {
    static const std::string scene = "Step4_Mossbury";
    bindLevel4Scripts();
    return scene;
}

using Act = void (L::*)();
using Test = std::function<bool(L&)>;

bool contains(const std::string& label, const char* part) { return label.find(part) != std::string::npos; }

// A lift or a tap with nothing carried: the pressed name, what must hold, what follows.
struct PressRow {
    const char* name;
    Test when;
    Act act;
};

// Wish channels: 0 Tilly, 1 the girl, 2 the boy.
Test wish(const char* w, int channel) {
    return [w, channel](L& l) { return l.wishOf(channel) == w && l.bubbleAtCanAct(channel); };
}
Test wishAny(std::vector<std::string> ws, int channel) {
    return [ws, channel](L& l) {
        if (!l.bubbleAtCanAct(channel)) return false;
        for (auto& w : ws)
            if (l.wishOf(channel) == w) return true;
        return false;
    };
}
Test labelHas(const char* object, const char* part, Test rest) {
    return [=](L& l) { return contains(l.clip(object).currentLabel(), part) && rest(l); };
}
Test labelIs(const char* object, const char* label, Test rest) {
    return [=](L& l) { return l.clip(object).currentLabel() == label && rest(l); };
}
Test labelNot(const char* object, const char* label, Test rest) {
    return [=](L& l) { return l.clip(object).currentLabel() != label && rest(l); };
}

const std::vector<PressRow>& pressRows() {
    static const std::vector<PressRow> rows = {
        {"baby1", wish("fr_car", L::kTilly), &L::liftTillyFromSeat},
        {"wren", wish("fr_wren", L::kBoy), &L::callWrenToFront},
        {"wren", wish("fr_music", L::kTilly), &L::askForMusic},
        {"cycle", labelHas("cycle", "baby", wishAny({"fr_horse", "fr_slide", "fr_toy"}, L::kTilly)),
         &L::liftTillyFromCycle},
        {"cycle",
         [](L& l) {
             return wish("fr_freinds", L::kTilly)(l) && l.clip("jump").currentLabel() == "freind1" &&
                    contains(l.clip("cycle").currentLabel(), "boy");
         },
         &L::liftBoyFromCycle},
        {"hitSlide", [](L& l) { return wish("pickMe", L::kTilly)(l) && l.clip("slide").currentFrame() == 3; },
         &L::liftFallenTilly},
        {"horse", labelHas("horse", "baby", wishAny({"fr_toy", "fr_cycle"}, L::kTilly)), &L::liftTillyFromHorse},
        {"horse", labelHas("horse", "girl", wish("fr_swing", L::kGirl)), &L::liftGirlFromHorse},
        {"teddy", [](L& l) { return l.clip("teddy").currentFrame() != 1 && wish("fr_jump", L::kTilly)(l); },
         &L::liftTillyFromTeddy},
        {"drum", labelHas("drum", "boy", wishAny({"fr_toy", "fr_cycle"}, L::kBoy)), &L::liftBoyFromDrum},
        {"swing", labelNot("swing", "blank", wish("fr_car", L::kGirl)), &L::liftGirlFromSwingToCar},
        {"swing", labelNot("swing", "blank", wish("fr_freinds", L::kTilly)), &L::liftGirlFromSwingToJump},
        {"toy", wish("fr_toy1", L::kTilly), &L::tapToyToShare},
        {"toy", wish("fr_drum", L::kBoy), &L::liftBoyFromToy},
        {"car", labelIs("car", "fr_static", wish("fr_horse", L::kGirl)), &L::liftGirlFromCar},
        {"car", labelIs("car", "fr_baby", wish("fr_cycle", L::kTilly)), &L::liftTillyFromCar},
    };
    return rows;
}

// A drop of a carried child: under this wish, on this target.
struct DropRow {
    const char* wish;
    const char* target;
    Act act;
};

const DropRow kTillyDrops[] = {
    {"fr_cycle", "cycle", &L::tillyOnCycle},      {"fr_horse", "horse", &L::tillyOnHorse},
    {"fr_toy", "hitBaby1", &L::tillyBesideToy},  {"fr_car", "car", &L::tillyInCar},
    {"fr_slide", "hitSlide1", &L::tillyOnSlide}, {"pickMe", "teddy", &L::tillyOnTeddy},
    {"fr_jump", "jump", &L::tillyOnJump},
};
const DropRow kGirlDrops[] = {
    {"fr_swing", "swing", &L::girlOnSwing},
    {"fr_car", "car", &L::girlInCar},
    {"fr_horse", "horse", &L::girlOnHorse},
};
const DropRow kBoyDrops[] = {
    {"fr_drum", "drum", &L::boyOnDrum},
    {"fr_toy", "toy", &L::boyAtToy},
    {"fr_cycle", "cycle", &L::boyOnCycle},
};

template <size_t N>
void drop(L& l, const DropRow (&rows)[N], const std::string& wish) {
    for (const DropRow& d : rows) {
        if (wish != d.wish || !l.pressedWithin(d.target)) continue;
        (l.*d.act)();
        return;
    }
}

}  // namespace

Step4_Mossbury::Step4_Mossbury() : Level_Mossbury(boundScene(), values()) {
    waiting(kTilly) = waiting(kGirl) = waiting(kBoy) = true;
    fillTables();
    exposeLevelFields();
    setScreen();
}

void Step4_Mossbury::setScreen() {
    // The allowance and its display are the framework's part.
    for (const char* later : {"wren1", "boy", "girl", "baby", "baby1"}) obj(later).visible = false;
    for (const char* child : {"boy", "girl", "baby"}) clip(child).gotoAndStop("static");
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

bool Step4_Mossbury::pressedWithin(const std::string& path) {
    if (!has(path)) return false;
    engine::Point p = pressPoint();
    return obj(path).hitTestPoint(p.x, p.y, false);
}

void Step4_Mossbury::checkDrops() {
    if (carrying("Dbaby")) checkBabyAct();
    if (carrying("Dgirl")) checkGirlAct();
    if (carrying("Dboy")) checkBoyAct();
}

void Step4_Mossbury::checkBabyAct() { drop(*this, kTillyDrops, tillyWish()); }

void Step4_Mossbury::checkGirlAct() {
    if (tillyWish() == "fr_freinds" && bubbleAtCanAct(kTilly) && pressedWithin("jump")) {
        girlJoinsJump();
        return;
    }
    drop(*this, kGirlDrops, girlWish());
}

void Step4_Mossbury::checkBoyAct() {
    if (tillyWish() == "fr_freinds" && bubbleAtCanAct(kTilly) && pressedWithin("jump")) {
        boyJoinsJump();
        return;
    }
    drop(*this, kBoyDrops, boyWish());
}

void Step4_Mossbury::checkTaps() {
    if (carryingAny()) return;
    for (const PressRow& row : pressRows()) {
        if (str != row.name || !row.when(*this)) continue;
        (this->*row.act)();
        return;
    }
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

void Step4_Mossbury::actHint() {
    if (tillyWish() == "fr_toy1") {
        sensitive("toy", true);
        hint(3);
    } else if (tillyWish() == "fr_toy") {
        if (hPos2) hint(22);
        else if (hPos3) hint(21);
    } else if (tillyWish() == "fr_freinds") {
        sensitive("swing", true);
        if (auto* c = obj("swing").asContainer()) c->mouseChildren = false;
        waiting(kGirl) = false;
        waitTime(kGirl) = 0;
        flag1 = true;
        hint(5);
    } else if (tillyWish() == "fr_music") {
        hint(7);
    } else if (tillyWish() == "fr_baloon" && carrying("Dbaloon")) {
        hint(19);
    } else if ((tillyWish() == "fr_cycle" || tillyWish() == "fr_horse") && hPos1) {
        hint(20);
    }
}

void Step4_Mossbury::actHint1() {
    if (clip("bubble2.hint").currentLabel() == "fr_wren") hint(10);
}

void Step4_Mossbury::onMove(engine::Event& e) {
    Level_Mossbury::onMove(e);  // the teddy rub is a row of the rubs table
}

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

// The drop of a carried child on his or her place, or of the balloon on Tilly.
void Step4_Mossbury::onBabyClick() {
    if (!carrying("Dbaloon") || !hPos4 || !wishReady("fr_baloon", kTilly)) return;
    if (!pressedWithin("baby1")) return;
    removeDragObject();
    loopCnt = 0;
    clip("baby1").gotoAndStop("baloonAnim");
    hint(1);
    tillyWish() = "";
    clip("Dbaloon").gotoAndStop(2);
    updateScoreBar();
    hideBubble(kTilly);
    waitTime(kTilly) = 0;
    waiting(kTilly) = true;
}

// A child is lifted from where he or she sits: the double follows the pointer, the child's
// sounds stop and the place is left.
void Step4_Mossbury::lift(int who, const std::string& dbl, bool& place) {
    carry(dbl);
    silence(who);
    place = false;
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

// What every successful drop of a child does: the carry ends, the act scores for that child
// and the hint goes.
void Step4_Mossbury::landed(int who) {
    removeDragObject();
    if (who == 0) updateScoreBar();
    else if (who == 1) updateScoreBar1();
    else updateScoreBar2();
    hint(1);
}

void Step4_Mossbury::clockRuns(int who) {
    waiting(who) = false;
    waitTime(who) = 0;
}

// The bubble goes above the child's new place, its tail pointing down at the child: to the
// right of the place, or to its left when mirrored. It never leaves the room.
void Step4_Mossbury::placeBubble(int who, const std::string& place, bool mirrored) {
    static const char* const kBubbles[] = {"bubble", "bubble1", "bubble2"};
    if (!has(place)) return;
    engine::DisplayObject& bubble = obj(kBubbles[who]);
    engine::Rect b = obj(place).boundsIn(this);
    bubble.scaleX = mirrored ? -1 : 1;
    double x = b.x + b.w / 2 + (mirrored ? -kBubbleReach : kBubbleReach);
    bubble.x = std::clamp(x, 90.0, 710.0);
    bubble.y = std::clamp(b.y - 75, 75.0, 400.0);
}
