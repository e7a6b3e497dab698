// The car ride, the mother's talk, and the lift into the breakfast chair.
#include "audio/SoundController_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"

using SC = SoundController_Mossbury;

void Step1_Mossbury::liftForCar() {
    engine::Clip& baby1 = clip("baby1");
    // The lift is handed pos2, the place she leaves. dropOnCar sets pos3 and clears nothing, so
    // pos2 must be false by then, or babyAtOnePlaceAtMost counts two places.
    liftBaby(3, pos2);
    baby1.visible = false;
    baby1.mouseEnabled = false;
    hint(18);
    sensitive("hitCar", true);
}

void Step1_Mossbury::dropOnCar() {
    removeDragObject();
    sensitive("hitCar", false);
    hint(1);
    pos3 = true;
    startWaiting();
    // Must be zero before the ride starts, because carRideLoop counts on from whatever is here: a
    // leftover 2 would end the ride two loops early.
    loopCnt = 0;
    clip("car").gotoAndStop("carAnim");
    playEffects("car");
    playEffects("laugh");
    hideBubble();
    obj("bubble").x = 369.3;
    obj("bubble").y = 152.7;
    updateScoreBar();
}

// The ride clip counts its loops in the shared counter; the fourth ends the ride.
void Step1_Mossbury::carRideLoop(engine::Clip& ride) {
    if (++loopCnt < kRideLoops) return;
    ride.stop();
    stopSound(SC::SOUND_CAR);
    // Cleared before carDone, so that the next animation to use the shared counter starts from
    // zero.
    loopCnt = 0;
    carDone();
}

void Step1_Mossbury::carDone() {
    // The laugh began together with the car sound in dropOnCar; carRideLoop has stopped the car,
    // and this ends the laugh.
    playEffects("stopLaugh");
    clip("car").gotoAndStop("normal");
    clip("mom").gotoAndStop(1);
    clip("mom.innerMom").gotoAndPlay(2);
    startWaiting();
}

void Step1_Mossbury::momTextDone() {
    hideBubble();
    // Her words go with her bubble: the text rests on its empty first frame again.
    clip("bubble1").gotoAndStop(1);
    clip("bubble1.hint").gotoAndStop(1);
    clip("mom").gotoAndStop(5);
}

void Step1_Mossbury::startMomBhashan() {
    clip("mom").gotoAndStop(2);
    clip("mom.innerMom").gotoAndPlay(2);
    clip("car").gotoAndStop("tense");
    playEffects("tense");
}

void Step1_Mossbury::bhashanDone() { clip("car").gotoAndStop("yesAnim"); }

void Step1_Mossbury::yesDone() {
    clip("car").gotoAndStop("normal");
    clip("mom").gotoAndStop(3);
    // The wait that carDone started lasts through the mother's talk and the car's yes animation,
    // and ends here, before the next wish is announced.
    endWaiting();
    announce("wantChair");
    sensitive("hitCar", true);
}

void Step1_Mossbury::liftForChair() {
    liftBaby(2, pos3);
    clip("car").gotoAndStop(1);
    hint(12);
    sensitive("hitChair", true);
}

void Step1_Mossbury::dropOnChair() {
    removeDragObject();
    sensitive("hitChair", false);
    hint(1);
    pos4 = true;
    endWaiting();
    loopCnt = 0;
    engine::Clip& baby2 = clip("baby2");
    baby2.visible = true;
    baby2.mouseEnabled = true;
    engine::DisplayObject& bubble = obj("bubble");
    bubble.scaleX = -1;
    bubble.x = 499.6;
    bubble.y = 125.2;
    updateScoreBar();
    announce("wantBip");
}
