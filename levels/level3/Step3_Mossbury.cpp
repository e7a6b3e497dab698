// Level 3's setup and hints: the hand and the bubble pictures follow what is carried.
#include "levels/level3/Step3_Mossbury.h"

#include "audio/SoundController_Mossbury.h"
#include "levels/level3/level3_scripts.h"

using SC = SoundController_Mossbury;

namespace {

constexpr int kWish = 0;  // Tilly's bubble
constexpr int kTask = 1;  // Wren's bubble

}  // namespace

// The clips' scripts are bound on each construction: art loaded again is bound again.
Step3_Mossbury::Step3_Mossbury() : Level_Mossbury(withScripts("Step3_Mossbury", bindLevel3Scripts), values()) {
    fillTables();
    fillRows();
    addInvariants();
    exposeLevelFields();
    setScreen();
}

// Each drop is a row: what must be carried, under which wish of which bubble, on what. The
// bot plays from the same rows.
void Step3_Mossbury::fillRows() {
    auto act = [this](void (Step3_Mossbury::*f)()) { return [this, f] { (this->*f)(); }; };
    targetDrops = {
        // Wren's tasks.
        {"Dframe", "fr_frame", "hitFrame", 0, true, 0, act(&Step3_Mossbury::hangPicture), {}, kTask},
        {"Dplate", "fr_plate", "hitPlate", 0, true, 1, act(&Step3_Mossbury::placeDemoPlate), {}, kTask},
        {"Dcake", "fr_cake", "plate1", 0, true, 0, act(&Step3_Mossbury::addToDemoPlate), {}, kTask},
        {"Dstrawberry", "fr_strawberry", "plate1", 0, true, 0, act(&Step3_Mossbury::addToDemoPlate), {}, kTask},
        {"Dgrapes", "fr_rasberry", "plate1", 0, true, 0, act(&Step3_Mossbury::addToDemoPlate), {}, kTask},
        {"Dbanana", "fr_banana", "plate1", 0, true, 0, act(&Step3_Mossbury::finishDemoPlate), {}, kTask},
        // The spoon to the jar.
        {"Dspoon", "fr_jam", "jam", 0, true, 1, act(&Step3_Mossbury::dipSpoon)},
    };
    // Tilly's wishes, on her `hit` area.
    characterDrops = {
        {"Dsauce", "fr_sauce", "baby.hit", 0, true, 0, act(&Step3_Mossbury::pourSauce)},
        {"Dplate", "fr_plate", "baby.hit", 0, true, 2, act(&Step3_Mossbury::servePlate)},
        {"Dcake", "fr_cake", "baby.hit", 0, true, 0, act(&Step3_Mossbury::eatFruit)},
        {"Dstrawberry", "fr_strawberry", "baby.hit", 0, true, 1, act(&Step3_Mossbury::eatFruit)},
        {"Dgrapes", "fr_rasberry", "baby.hit", 0, true, 0, act(&Step3_Mossbury::eatFruit)},
        {"Dbanana", "fr_banana", "baby.hit", 0, true, 0, act(&Step3_Mossbury::eatFruit)},
        {"Dplate", "fr_plate1", "baby.hit", 0, true, 3, act(&Step3_Mossbury::serveThirdPlate)},
        {"Dbread", "fr_bread", "baby.hit", 0, true, 0, act(&Step3_Mossbury::putBread)},
        {"Dcutter", "fr_cutter", "baby.hit", 0, true, 0, act(&Step3_Mossbury::cutBread)},
        {"Dspoon", "fr_spoon1", "baby.hit", 0, true, 2, act(&Step3_Mossbury::spreadJam)},
        {"Dbread1", "fr_bread1", "baby.hit", 0, true, 0, act(&Step3_Mossbury::putBread1)},
        {"Dsauce", "fr_sauce1", "baby.hit", 0, true, 0, act(&Step3_Mossbury::pourSauce1)},
        {"Dplate3", "fr_bread2", "baby.hit", 0, true, 0, act(&Step3_Mossbury::serveMeal)},
        {"Dmilk", "fr_milk", "baby.hit", 0, true, 0, act(&Step3_Mossbury::giveMilk)},
    };
    // Where the hand points: at the target of a double carried under its wish (3 Wren's
    // plate, 8 Tilly), else at what the wish needs.
    auto onFrame = [this](const char* dbl, int frame) {
        return [this, dbl, frame] { return clip(dbl).currentFrame() == frame; };
    };
    hints = {
        {"fr_frame", 2, "Dframe", true, {}, kTask},
        {"fr_frame", 9, "", true, {}, kTask},
        {"fr_plate", 3, "Dplate", true, onFrame("Dplate", 1), kTask},
        {"fr_cake", 3, "Dcake", true, {}, kTask},
        {"fr_strawberry", 3, "Dstrawberry", true, {}, kTask},
        {"fr_rasberry", 3, "Dgrapes", true, {}, kTask},
        {"fr_banana", 3, "Dbanana", true, {}, kTask},
        {"fr_bread2", 8, "Dplate3", true},
        {"fr_bread2", 10, "Dplate3", false},
        {"fr_plate", 8, "Dplate", true, onFrame("Dplate", 2)},
        {"fr_plate1", 8, "Dplate", true, onFrame("Dplate", 3)},
        {"fr_cake", 8, "Dcake", true},
        {"fr_strawberry", 8, "Dstrawberry", true},
        {"fr_rasberry", 8, "Dgrapes", true},
        {"fr_banana", 8, "Dbanana", true},
        {"fr_sauce", 8, "Dsauce", true},
        {"fr_sauce1", 8, "Dsauce", true},
        {"fr_bread", 8, "Dbread", true},
        {"fr_cutter", 8, "Dcutter", true},
        {"fr_bread1", 8, "Dbread1", true},
        {"fr_milk", 8, "Dmilk", true},
    };
}

void Step3_Mossbury::setScreen() {
    // The allowance and its display are the framework's part.
    for (const char* later : {"frame1", "plate1", "plate2"}) obj(later).visible = false;
    clip("wren").gotoAndStop("normal1");
}

void Step3_Mossbury::init() {
    Level_Mossbury::init();  // hit areas press-insensitive
    canShow = true;
}

void Step3_Mossbury::decideFirstAction() {
    announce("fr_sauce");
    waiting() = false;
    flag = false;
    waitTime() = 0;
}

void Step3_Mossbury::showWishPicture(const std::string& wish) {
    clip("bubble.hint").gotoAndStop(wish);
}

// At a bubble's "canAct" the hand shows what its wish needs, given what is carried.
void Step3_Mossbury::actHint() {
    if (carrying("Dspoon") && wishOf() == "fr_spoon") askForJam();
    else if (carrying("Dtowel") && wishOf() == "fr_clean") showWishPicture("fr_clean1");
    else showHint(kWish);
}

void Step3_Mossbury::actHint1() {
    if (carrying("Dplate") && clip("Dplate").currentFrame() == 1 && wishOf(kTask) == "fr_plate")
        sensitive("hitPlate", true);
    showHint(kTask);
}

// Right after a pick the same rules hold, for each bubble already resting on "canAct".
void Step3_Mossbury::actProp() {
    // The plate stack gives the plate it had on top: the first, second or third.
    if (carrying("Dplate")) clip("Dplate").gotoAndStop(clip("plate").currentFrame() - 1);
    if (carrying("Dframe") && wishReady("fr_frame", kTask)) sensitive("hitFrame", true);
    if (bubbleAtCanAct(kWish)) actHint();
    if (bubbleAtCanAct(kTask)) actHint1();
}

void Step3_Mossbury::askForJam() {
    hint(4);
    wishOf() = "fr_jam";
    showWishPicture("fr_jam");
}

void Step3_Mossbury::restoreHint() {
    if (hintFrame() <= 8) hint(1);
    if (carrying("Dplate") && clip("Dplate").currentFrame() == 1 && wishOf(kTask) == "fr_plate")
        sensitive("hitPlate", false);
    if (carrying("Dspoon") && wishOf() == "fr_jam") {
        wishOf() = "fr_spoon";
        showWishPicture("fr_spoon");
    }
    if (carrying("Dplate3") && wishReady("fr_bread2")) hint(10);
}

// Only a press on Tilly herself is a drop on her; of that, only her `hit` area counts.
void Step3_Mossbury::onBabyClick() {
    if (carryingAny() && pressedOn("baby")) runDrops(characterDrops);
}

void Step3_Mossbury::storyTimers() {
    if (!can1 && !can2) return;
    if (++loopCnt < kTimerTicks) return;
    const bool first = can1;
    can1 = can2 = false;
    clip("baby").gotoAndStop("lookWren");
    say(first ? "fr_knowledge" : "fr_start");
}

void Step3_Mossbury::startWaiting() {
    waiting() = true;
    waitTime() = 0;
}

void Step3_Mossbury::endWaiting() {
    waiting() = false;
    waitTime() = 0;
}
