// Level 1's setup, hints and the routing of presses to its acts. Each drop and tap is a row:
// what must be carried, under which wish, on what, with which gate.
#include "levels/level1/Step1_Mossbury.h"

#include <cmath>

#include "audio/SoundController_Mossbury.h"
#include "levels/level1/level1_scripts.h"

using SC = SoundController_Mossbury;

namespace {

// Binds the level's clip scripts into the art before the scene is built from it.
const std::string& boundScene() {
    static const std::string scene = "Step1_Mossbury";
    bindLevel1Scripts();
    return scene;
}

using Act = void (Step1_Mossbury::*)();

// A drop of a carried double on a place or an object.
struct Drop {
    const char* dbl;
    const char* wish;
    const char* target;
    int hand;         // `hand1` must show this frame (0: any)
    bool canAct;      // the bubble must rest on "canAct"
    int dblFrame;     // the double must show this frame (0: any)
    Act act;
};

const Drop kBabyDrops[] = {
    {"Dbaby", "wantBath", "hitBath", 0, false, 0, &Step1_Mossbury::dropInBath},
    {"Dbaby", "wantCar", "hitCar", 0, false, 0, &Step1_Mossbury::dropOnCar},
    {"Dbaby", "wantChair", "hitChair", 0, false, 0, &Step1_Mossbury::dropOnChair},
    {"Dbaby", "makeMeStand", "hitBaby1", 0, false, 0, &Step1_Mossbury::dropToStand},
};

const Drop kObjectDrops[] = {
    {"Ddress1", "removeTowel", "hitDress1", 3, false, 0, &Step1_Mossbury::hangTowel},
    {"Dapple", "wantApple", "apple", 6, true, 1, &Step1_Mossbury::dipApple},
    {"Djug", "fillBottle", "bottle", 7, true, 0, &Step1_Mossbury::fillBottle},
    {"Dbib", "removeBip", "hitBib", 8, false, 0, &Step1_Mossbury::hangBib},
};

const Drop kDropsOnBaby[] = {
    {"Dpowder", "wantPowder", "baby1", 0, true, 0, &Step1_Mossbury::powderBaby},
    {"Ddress", "wantDress", "baby1", 0, true, 0, &Step1_Mossbury::putOnDress},
    {"Dsocks", "wantSocks", "baby1", 0, true, 0, &Step1_Mossbury::putOnSocks},
    {"Dshoes", "wantShoes", "baby1", 0, true, 0, &Step1_Mossbury::putOnShoes},
    {"Dcalender", "wantCalender", "baby1", 0, true, 0, &Step1_Mossbury::giveCalender},
    {"Dbag", "wantBag", "baby1", 0, true, 0, &Step1_Mossbury::giveBag},
    {"Dbib", "wantBip", "baby2.hit", 0, true, 0, &Step1_Mossbury::putOnBib},
    {"Deggs", "wantEgg", "baby2.hit", 0, true, 0, &Step1_Mossbury::feedEgg},
    {"Dapple", "wantApple", "baby2.hit", 0, true, 2, &Step1_Mossbury::feedApple},
    {"Dbottle", "giveMilk", "baby2.hit", 0, true, 2, &Step1_Mossbury::giveMilk},
};

// A tap on a named object with nothing carried.
struct Tap {
    const char* name;
    const char* wish;
    bool canAct;
    int hand;              // `hand1` must show this frame (0: any)
    const char* closed;    // this clip must be on its frame 1 ("" none)
    Act act;
};

const Tap kTaps[] = {
    {"door1", "openDoor", true, 0, "door1", &Step1_Mossbury::openDoor},
    {"door1", "takeTillyOut", false, 10, "door1", &Step1_Mossbury::takeTillyOut},
    {"baby", "wantBath", true, 0, "", &Step1_Mossbury::liftForBath},
    {"baby1", "removeTowel", true, 0, "", &Step1_Mossbury::liftTowel},
    {"baby1", "wantCar", true, 0, "", &Step1_Mossbury::liftForCar},
    {"hitCar", "wantChair", true, 0, "", &Step1_Mossbury::liftForChair},
    {"bottle", "openLid", true, 0, "bottle", &Step1_Mossbury::openLid},
    {"hitLid", "closeLid", false, 13, "", &Step1_Mossbury::closeLid},
    {"hit", "removeBip", true, 0, "", &Step1_Mossbury::liftBib},
    {"hit", "makeMeStand", true, 0, "", &Step1_Mossbury::liftToStand},
};

// The hint at "canAct": the frame that points at what the wish needs, given what is carried.
struct Hint {
    const char* wish;
    int frame;
    const char* dbl;   // "" always; otherwise only while (or unless) this double is carried
    bool whileCarried;
};

const Hint kHints[] = {
    {"wantBath", 2, "", true},       {"wantCar", 4, "", true},
    {"wantChair", 5, "", true},      {"wantApple", 6, "Dapple", true},
    {"fillBottle", 7, "Djug", true}, {"openDoor", 10, "", true},
    {"wantShoes", 11, "Dshoes", false}, {"removeBip", 14, "", true},
    {"wantDress", 15, "Ddress", false}, {"wantBag", 16, "Dbag", false},
    {"wantSocks", 19, "Dsocks", false}, {"wantPowder", 20, "Dpowder", false},
};

}  // namespace

Step1_Mossbury::Step1_Mossbury() : Level_Mossbury(boundScene(), values()) {
    fillTables();
    exposeLevelFields();
    setScreen();
}

void Step1_Mossbury::setScreen() {
    // The allowance and its display are the framework's part.
    for (const char* later : {"baby1", "baby2"}) {
        obj(later).visible = false;
        sensitive(later, false);
    }
    obj("dress1").visible = false;
}

void Step1_Mossbury::init() {
    Level_Mossbury::init();
    actArr = {"wantApple", "wantEgg"};
}

void Step1_Mossbury::decideFirstAction() { announce("openDoor"); }

void Step1_Mossbury::actAppropriate() {
    if (nextAction == "openLid") {
        sensitive("bottle", true);
        return;
    }
    for (const Hint& h : kHints) {
        if (nextAction != h.wish) continue;
        if (*h.dbl && carrying(h.dbl) != h.whileCarried) return;
        hint(h.frame);
        return;
    }
}

void Step1_Mossbury::actProp() {
    if (carrying("Dapple") && nextAction == "wantApple") hint(6);
    if (carrying("Djug") && wishReady("fillBottle")) hint(7);
    for (const Hint& h : kHints)
        if (!h.whileCarried && carrying(h.dbl) && nextAction == h.wish) hint(1);
    if (carrying("Dbottle")) clip("Dbottle").gotoAndStop(clip("bottle").currentFrame() == 4 ? 2 : 1);
    if (carrying("Djug")) clip("Djug").gotoAndStop(clip("jug").currentFrame());
}

void Step1_Mossbury::restoreHint() {
    for (const Hint& h : kHints)
        if (!h.whileCarried && carrying(h.dbl) && nextAction == h.wish) hint(h.frame);
    if (carrying("Djug") && nextAction == "fillBottle") hint(1);
}

namespace {

template <size_t N>
void runDrops(Step1_Mossbury& level, const Drop (&rows)[N]) {
    for (const Drop& d : rows) {
        if (!level.dropReady(d.dbl, d.wish, d.target, d.hand, d.canAct, d.dblFrame)) continue;
        (level.*d.act)();
        return;
    }
}

}  // namespace

bool Step1_Mossbury::dropReady(const char* dbl, const char* wish, const char* target, int hand,
                                 bool canAct, int dblFrame) {
    if (!carrying(dbl) || nextAction != wish) return false;
    if (canAct && !bubbleAtCanAct()) return false;
    if (hand && hintFrame() != hand) return false;
    if (dblFrame && clip(dbl).currentFrame() != dblFrame) return false;
    return pressedOn(target);
}

void Step1_Mossbury::checkBabyAct() { runDrops(*this, kBabyDrops); }

void Step1_Mossbury::checkDrops() {
    if (!carryingAny()) return;
    if (carrying("Dbaby")) checkBabyAct();
    else runDrops(*this, kObjectDrops);
}

void Step1_Mossbury::onBabyClick() {
    if (carryingAny()) runDrops(*this, kDropsOnBaby);
}

void Step1_Mossbury::checkTaps() {
    if (carryingAny()) return;
    if (str == "door") {
        toggleWardrobe();
        return;
    }
    for (const Tap& t : kTaps) {
        if (str != t.name || nextAction != t.wish) continue;
        if (t.canAct && !bubbleAtCanAct()) continue;
        if (t.hand && hintFrame() != t.hand) continue;
        if (*t.closed && clip(t.closed).currentFrame() != 1) continue;
        (this->*t.act)();
        return;
    }
}

void Step1_Mossbury::onEnter(engine::Event& e) {
    Level_Mossbury::onEnter(e);
    keepWishPictureReadable();
}

// At the breakfast chair the bubble is mirrored to point at Tilly from the other side; the
// picture inside it is turned back so an apple or a bottle reads the right way round. The
// bubble's pop-in sets the picture's scale on every frame, so this follows it each tick.
void Step1_Mossbury::keepWishPictureReadable() {
    engine::DisplayObject& bubble = obj("bubble");
    engine::DisplayObject& picture = obj("bubble.hint");
    double size = std::abs(picture.scaleX);
    picture.scaleX = bubble.scaleX < 0 ? -size : size;
}

void Step1_Mossbury::BabyReaction() {
    if (carrying("Dbaby")) return;
    Level_Mossbury::BabyReaction();
}

void Step1_Mossbury::storyTimers() {
    wardrobeRule();
    bathTimer();
}

// The wardrobe's contents take presses only while its door is open.
void Step1_Mossbury::wardrobeRule() {
    bool open = clip("door").currentFrame() != 1;
    sensitive("dress", open);
    sensitive("bag", open);
}

void Step1_Mossbury::toggleWardrobe() {
    engine::Clip& door = clip("door");
    bool opening = door.currentFrame() == 1;
    door.gotoAndStop(opening ? 2 : 1);
    playEffects(opening ? "doorOpen" : "doorClose");
}

void Step1_Mossbury::liftBaby(int dbabyFrame, bool& place) {
    if (dbabyFrame) clip("Dbaby").gotoAndStop(dbabyFrame);
    carry("Dbaby");
    playEffects("stopCry");
    playEffects("stopSob");
    stopSound(SC::SOUND_WATCH);
    stopSound(SC::SOUND_TENSED);
    place = false;
    hideBubble();
}

void Step1_Mossbury::startWaiting() {
    isWaiting = true;
    waitingTime = 0;
}

void Step1_Mossbury::endWaiting() {
    isWaiting = false;
    waitingTime = 0;
}
