// Level 1's setup, its rows (the routing of presses to its acts) and its hints.
#include "levels/level1/Step1_Mossbury.h"

#include <cmath>

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "levels/level1/level1_scripts.h"

using SC = SoundController_Mossbury;

Step1_Mossbury::Step1_Mossbury() : Level_Mossbury(withScripts("Step1_Mossbury", bindLevel1Scripts), values()) {
    fillTables();
    fillRows();
    addInvariants();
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

// Each drop and tap is a row: what must be carried, under which wish, on what, with which
// gate, and the act it runs.
void Step1_Mossbury::fillRows() {
    auto act = [this](void (Step1_Mossbury::*f)()) { return [this, f] { (this->*f)(); }; };
    targetDrops = {
        // The carried baby.
        {"Dbaby", "wantBath", "hitBath", 0, false, 0, act(&Step1_Mossbury::dropInBath)},
        {"Dbaby", "wantCar", "hitCar", 0, false, 0, act(&Step1_Mossbury::dropOnCar)},
        {"Dbaby", "wantChair", "hitChair", 0, false, 0, act(&Step1_Mossbury::dropOnChair)},
        {"Dbaby", "makeMeStand", "hitBaby1", 0, false, 0, act(&Step1_Mossbury::dropToStand)},
        // Things put where they belong.
        {"Ddress1", "removeTowel", "hitDress1", 3, false, 0, act(&Step1_Mossbury::hangTowel)},
        {"Dapple", "wantApple", "apple", 6, true, 1, act(&Step1_Mossbury::dipApple)},
        {"Djug", "fillBottle", "bottle", 7, true, 0, act(&Step1_Mossbury::fillBottle)},
        {"Dbib", "removeBip", "hitBib", 8, false, 0, act(&Step1_Mossbury::hangBib)},
    };
    characterDrops = {
        {"Dpowder", "wantPowder", "baby1", 0, true, 0, act(&Step1_Mossbury::powderBaby)},
        {"Ddress", "wantDress", "baby1", 0, true, 0, act(&Step1_Mossbury::putOnDress)},
        {"Dsocks", "wantSocks", "baby1", 0, true, 0, act(&Step1_Mossbury::putOnSocks)},
        {"Dshoes", "wantShoes", "baby1", 0, true, 0, act(&Step1_Mossbury::putOnShoes)},
        {"Dcalender", "wantCalender", "baby1", 0, true, 0, act(&Step1_Mossbury::giveCalender)},
        {"Dbag", "wantBag", "baby1", 0, true, 0, act(&Step1_Mossbury::giveBag)},
        {"Dbib", "wantBip", "baby2.hit", 0, true, 0, act(&Step1_Mossbury::putOnBib)},
        {"Deggs", "wantEgg", "baby2.hit", 0, true, 0, act(&Step1_Mossbury::feedEgg)},
        {"Dapple", "wantApple", "baby2.hit", 0, true, 2, act(&Step1_Mossbury::feedApple)},
        {"Dbottle", "giveMilk", "baby2.hit", 0, true, 2, act(&Step1_Mossbury::giveMilk)},
    };
    taps = {
        {"door", "", false, 0, "", act(&Step1_Mossbury::toggleWardrobe)},  // under any wish
        {"door1", "openDoor", true, 0, "door1", act(&Step1_Mossbury::openDoor)},
        {"door1", "takeTillyOut", false, 10, "door1", act(&Step1_Mossbury::takeTillyOut)},
        {"baby", "wantBath", true, 0, "", act(&Step1_Mossbury::liftForBath)},
        {"baby1", "removeTowel", true, 0, "", act(&Step1_Mossbury::liftTowel)},
        {"baby1", "wantCar", true, 0, "", act(&Step1_Mossbury::liftForCar)},
        {"hitCar", "wantChair", true, 0, "", act(&Step1_Mossbury::liftForChair)},
        {"bottle", "openLid", true, 0, "bottle", act(&Step1_Mossbury::openLid)},
        {"hitLid", "closeLid", false, 13, "", act(&Step1_Mossbury::closeLid)},
        {"baby2.hit", "removeBip", true, 0, "", act(&Step1_Mossbury::liftBib)},
        {"baby2.hit", "makeMeStand", true, 0, "", act(&Step1_Mossbury::liftToStand)},
    };
    // The hint at "canAct": the frame that points at what the wish needs, given what is carried.
    hints = {
        {"wantBath", 2, "", true},       {"wantCar", 4, "", true},
        {"wantChair", 5, "", true},      {"wantApple", 6, "Dapple", true},
        {"fillBottle", 7, "Djug", true}, {"openDoor", 10, "", true},
        {"wantShoes", 11, "Dshoes", false}, {"removeBip", 14, "", true},
        {"wantDress", 15, "Ddress", false}, {"wantBag", 16, "Dbag", false},
        {"wantSocks", 19, "Dsocks", false}, {"wantPowder", 20, "Dpowder", false},
    };
}

void Step1_Mossbury::actAppropriate() {
    if (wishOf() == "openLid") {
        sensitive("bottle", true);
        return;
    }
    showHint();
}

void Step1_Mossbury::actProp() {
    if (carrying("Dapple") && wishOf() == "wantApple") hint(6);
    if (carrying("Djug") && wishReady("fillBottle")) hint(7);
    hideCarriedHints();
    if (carrying("Dbottle")) clip("Dbottle").gotoAndStop(clip("bottle").currentFrame() == 4 ? 2 : 1);
    if (carrying("Djug")) clip("Djug").gotoAndStop(clip("jug").currentFrame());
}

void Step1_Mossbury::restoreHint() {
    restoreCarriedHints();
    if (carrying("Djug") && wishOf() == "fillBottle") hint(1);
}

void Step1_Mossbury::onEnter(engine::Event&) {
    morningTick();
    keepWishPictureReadable();
}

// The morning's own order: the tick goes on after the end while only `endGame` is set (the
// lose path), stops once the pop-up is up, and hides the hand cursor of a carry late.
void Step1_Mossbury::morningTick() {
    showScore();
    if (pauseDuty() || levelPop) return;
    loopSoundHygiene();
    attachHand();
    openingDelay();
    storyTimers();
    carryingDuty();
    celebrationChecks();
    barDuties();
    bubbleCountdowns();
    moodClocks();
    runningClock();
}

// Nothing is picked or tapped while a story step has picks stopped.
void Step1_Mossbury::picksAndTaps() {
    if (canPick) Level_Mossbury::picksAndTaps();
}

// The pause button also parks the hand cursor, and leaves itself alone while paused.
void Step1_Mossbury::pauseButton() {
    engine::Clip& hand = clip("bigHand");
    hand.visible = false;
    hand.x = -500;
    showHand = false;
    if (dragObject || levelPop || Mossbury::Paused) return;
    clip("btnPause").gotoAndStop(2);
    pauseNow();
    showHand = true;
}

// A snap-back lands only while its double is still carried.
void Step1_Mossbury::onMotionFinish() {
    if (dragObject) Level_Mossbury::onMotionFinish();
}

void Step1_Mossbury::showLevelUp() {
    endGame = true;
    Level_Mossbury::showLevelUp();
}

// At the breakfast chair the bubble is mirrored to point at Tilly from the other side; the
// picture inside it is turned back so an apple or a bottle reads the right way round. The
// bubble's pop-in sets the picture's scale on every frame, so this follows it each tick.
void Step1_Mossbury::keepWishPictureReadable() {
    if (!has("bubble.hint")) return;  // the lose screen has taken the scene away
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
    for (const char* inside : kInWardrobe) sensitive(inside, open);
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
    waiting() = true;
    waitTime() = 0;
}

void Step1_Mossbury::endWaiting() {
    waiting() = false;
    waitTime() = 0;
}
