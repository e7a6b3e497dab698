// Dressing: the towel on its hook, powder and the rub, dress, socks, shoes, and the calendar
// thrown away in tears.
#include "levels/level1/Step1_Mossbury.h"

namespace {

// A hotspot over the baby and the rub animation it starts.
struct RubSpot {
    const char* hotspot;
    // A dotted path to a clip inside the baby's current animation. It may not exist on other
    // frames, which is why its users ask has() first.
    const char* spot;
    // A pointer to member lets one loop raise six separate fields, which exposeLevelFields still
    // publishes under their own names.
    int Step1_Mossbury::*count;
};

// powderDone, rubSpot, allSpotsRubbed and rubDone all walk this table, so the spots switched on
// are the same ones that are tested and switched off again. The hotspot names also stand in
// hitAreas.
const RubSpot kRubSpots[] = {
    {"p11", "baby1.mc.p1", &Step1_Mossbury::rubCnt1}, {"p22", "baby1.mc.p2", &Step1_Mossbury::rubCnt2},
    {"p33", "baby1.mc.p3", &Step1_Mossbury::rubCnt3}, {"p44", "baby1.mc.p4", &Step1_Mossbury::rubCnt4},
    {"p55", "baby1.mc.p5", &Step1_Mossbury::rubCnt5}, {"p66", "baby1.mc.p6", &Step1_Mossbury::rubCnt6},
};

}  // namespace

void Step1_Mossbury::liftTowel() {
    carry("Ddress1");
    clip("baby1").gotoAndStop("normal1");
    endWaiting();
    hideBubble();
    hint(3);
    sensitive("hitDress1", true);
}

void Step1_Mossbury::hangTowel() {
    removeDragObject();
    sensitive("hitDress1", false);
    park("hitDress1");
    obj("dress1").visible = true;
    hint(1);
    clip("baby1").gotoAndStop("normal1");
    waitTime() = 0;
    updateScoreBar();
    announce("wantPowder");
}

// The animation runs on its own from here; powderDone, called at frame 35 of L1Baby1Powder, goes
// on to the rub.
void Step1_Mossbury::powderBaby() {
    removeDragObject();
    startWaiting();
    hideBubble();
    clip("baby1").gotoAndStop("powderAnim");
    updateScoreBar();
}

void Step1_Mossbury::powderDone() {
    obj("powder").visible = true;
    clip("baby1").gotoAndStop("rubAnim");
    // While the six hotspots take the mouse, the baby herself does not; rubDone reverses both.
    sensitive("baby1", false);
    waitTime() = 0;
    loopCnt = 0;
    for (const RubSpot& r : kRubSpots) sensitive(r.hotspot, true);
    announce("moveHand");
}

void Step1_Mossbury::onMove(engine::Event& e) {
    Level_Mossbury::onMove(e);
    if (!e.target || carryingAny() || !wishReady("moveHand")) return;
    rubSpot(e.target->name);
    // Completion is tested on mouse moves, not when an animation ends. After the last spot has
    // played out, rubDone waits for the next move that passes the test above.
    if (allSpotsRubbed()) rubDone();
}

// Each spot's animation starts once, on the first pass over its hotspot.
void Step1_Mossbury::rubSpot(const std::string& hotspot) {
    for (const RubSpot& r : kRubSpots) {
        if (hotspot != r.hotspot || !has(r.spot)) continue;
        engine::Clip& spot = clip(r.spot);
        if (spot.currentFrame() != 1) continue;
        // The counter guards against a second start: the first pass raises it from 0 to 1 and
        // plays from frame 2, while a later pass that finds the clip on frame 1 makes it 2 and
        // plays nothing.
        if (++(this->*r.count) == 1) spot.gotoAndPlay(2);
    }
}

bool Step1_Mossbury::allSpotsRubbed() {
    for (const RubSpot& r : kRubSpots) {
        // A spot that is not on display counts as unrubbed, so the answer cannot be true before
        // the rub animation has brought in all its clips.
        if (!has(r.spot)) return false;
        engine::Clip& spot = clip(r.spot);
        // Finished means resting on the last frame: a spot of 20 frames still counts as unrubbed
        // at frame 19. All six must be there at the same moment.
        if (spot.currentFrame() != spot.totalFrames()) return false;
    }
    return true;
}

void Step1_Mossbury::rubDone() {
    for (const RubSpot& r : kRubSpots) {
        sensitive(r.hotspot, false);
        park(r.hotspot);
    }
    clip("baby1").gotoAndStop("normal1");
    sensitive("baby1", true);
    endWaiting();
    updateScoreBar();
    hideBubble();
    announce("wantDress");
}

void Step1_Mossbury::putOnDress() {
    removeDragObject();
    // The label numbers do not follow the story: the dress shows normal3 and the socks, put on
    // later, show normal2.
    clip("baby1").gotoAndStop("normal3");
    endWaiting();
    hideBubble();
    updateScoreBar();
    announce("wantSocks");
}

void Step1_Mossbury::putOnSocks() {
    removeDragObject();
    clip("baby1").gotoAndStop("normal2");
    endWaiting();
    hideBubble();
    updateScoreBar();
    announce("wantShoes");
}

void Step1_Mossbury::putOnShoes() {
    removeDragObject();
    clip("baby1").gotoAndStop("shoesAnim");
    startWaiting();
    hideBubble();
    updateScoreBar();
}

// The thinking animation announces the calendar itself.
void Step1_Mossbury::shoesDone() {
    // thinkingPass acts only when its increment gives exactly 1. With a leftover 1 the first pass
    // would give 2, and the calendar would not be asked for.
    loopCnt = 0;
    clip("baby1").gotoAndStop("thinkAnim");
    startWaiting();
    // The wish is set without announce, so that she can think first; thinkingPass turns on its
    // show flag when the animation has passed once.
    wishOf() = "wantCalender";
}

void Step1_Mossbury::thinkingPass(engine::Clip& thinking) {
    if (++loopCnt != 1) return;
    thinking.stop();
    loopCnt = 0;
    wishChannel(0).show = true;
    waiting() = false;
    // This label begins the mood chain normal4, watch4, tense4, sobbing4 of the standing baby.
    clip("baby1").gotoAndStop("normal4");
}

void Step1_Mossbury::giveCalender() {
    removeDragObject();
    clip("baby1").gotoAndStop("calenderAnim");
    startWaiting();
    hideBubble();
    updateScoreBar();
}

// She cries, with no mood steps, until she is lifted onto her car.
void Step1_Mossbury::calenderThrown() {
    clip("baby1").gotoAndStop("crying4");
    playEffects("cry");
    startWaiting();
    engine::Clip& baby1 = clip("baby1");
    baby1.mouseEnabled = true;
    // Presses on any part inside her clip are reported as presses on baby1 itself.
    baby1.mouseChildren = false;
    announce("wantCar");
}
