// Rides, drum and swing: Tilly's two rides in the order of her wishes while the boy takes
// to the drum and the girl to the swing. Her second ride goes on until the boy wants the toy.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::tillyOnCycle() {
    landed(0);
    isWaiting = true;
    loopCnt = 0;
    placeBubble(0, "cycle");
    waitingTime = 0;
    sensitive("teddy", false);
    clip("cycle").gotoAndStop("babyCycle");
    sndCycle = true;
    ++cycleCnt;
    hPos2 = true;
    if (cycleCnt == 1 && bPos1 && clip("bubble2").currentFrame() == 1) {
        clockRuns(2);
        announce("fr_drum", 2);
    }
    if (cycleCnt == 1 && actArray.empty()) secondRideBegins();
}

void Step4_Mossbury::tillyOnHorse() {
    landed(0);
    isWaiting = true;
    loopCnt = 0;
    placeBubble(0, "horse");
    waitingTime = 0;
    sensitive("horse", false);
    clip("horse").gotoAndStop("babyAnim");
    sndHorse = true;
    hPos3 = true;
    if (actArray.empty()) {
        secondRideBegins();
    } else if (bPos1) {
        clockRuns(2);
        announce("fr_drum", 2);
    }
}

// With the boy drumming and the girl swinging the boy wants the toy at once; otherwise his
// drumming ends by itself once both are in place.
void Step4_Mossbury::secondRideBegins() {
    if (bPos2 && gPos2) {
        clip("drum").gotoAndStop("boyNormal");
        sensitive("drum", true);
        clockRuns(2);
        announce("fr_toy", 2);
    } else {
        flag = true;
    }
}

// The cycle ride ends by itself after one loop while it is a first-chapter ride, or on her
// later ride; her second ride loops until the boy is at the toy.
void Step4_Mossbury::cycleRideLoop(engine::Clip& ride) {
    stopSound(SC::SOUND_CYCLE);
    if (actArray.empty() && cycleCnt != 2) return;
    if (++loopCnt < kCycleLoops) return;
    ride.stop();
    loopCnt = 0;
    clip("cycle").gotoAndStop("babyBack");
}

void Step4_Mossbury::babyCycleDone() {
    clip("cycle").gotoAndStop("babyNormal");
    waitingTime = 0;
    isWaiting = false;
    if (cycleCnt == 1) {
        if (!actArray.empty()) {
            announce("fr_horse", 0);
            actArray.erase(actArray.begin());
            sensitive("cycle", true);
        } else {
            announce("fr_toy", 0);
            sensitive("horse", true);
        }
    } else if (cycleCnt == 2) {
        announce("fr_slide", 0);
        sensitive("cycle", true);
    }
}

// The first horse ride rocks twice and ends in a laugh; her second rocks on.
void Step4_Mossbury::horseRideLoop(engine::Clip& ride) {
    stopSound(SC::SOUND_HORSE);
    if (actArray.empty()) return;
    if (++loopCnt < kFirstHorseLoops) return;
    ride.stop();
    loopCnt = 0;
    babyHorseDone();
}

void Step4_Mossbury::babyHorseDone() {
    stopSound(SC::SOUND_HORSE);
    clip("horse").gotoAndStop("babyLaugh");
    playEffects("laugh");
    sensitive("horse", true);
    isHappy = true;
    nextAction = "fr_cycle";
    if (!actArray.empty()) actArray.erase(actArray.begin());
}

// The laugh on the horse is over; the wish set when it began is shown.
void Step4_Mossbury::horseLaughDone() {
    playEffects("stopLaugh");
    clip("horse").gotoAndStop("babyNormal");
    sensitive("horse", true);
    waitingTime = 0;
    isWaiting = false;
    announce(nextAction, 0);
}

void Step4_Mossbury::liftTillyFromCycle() {
    lift(0, "Dbaby", hPos2);
    hideBubble(0);
    clip("cycle").gotoAndStop("blank");
    if (nextAction == "fr_horse") {
        hint(9);
    } else if (nextAction == "fr_toy") {
        clip("horse").gotoAndStop("blank");
        hint(2);
        sensitive("hitBaby1", true);
    } else if (nextAction == "fr_slide") {
        hint(17);
        sensitive("hitSlide1", true);
    }
}

void Step4_Mossbury::liftTillyFromHorse() {
    clip("horse").gotoAndStop(1);
    lift(0, "Dbaby", hPos3);
    hideBubble(0);
    if (nextAction == "fr_toy") {
        clip("horse").gotoAndStop("blank");
        hint(2);
        sensitive("hitBaby1", true);
    } else if (nextAction == "fr_cycle") {
        hint(8);
    }
}

// The boy at the drum: the first time the girl, still standing, wishes the swing; the second
// time (he has given Tilly the toy) Tilly wishes the car.
void Step4_Mossbury::boyOnDrum() {
    landed(2);
    waitingTime2 = 0;
    isWaiting2 = true;
    loopCnt2 = 0;
    sensitive("drum", false);
    clip("drum").gotoAndStop("boyAnim");
    playEffects("drum");
    bPos2 = true;
    placeBubble(2, "drum");
    if (obj("girl").visible) {
        clockRuns(1);
        announce("fr_swing", 1);
        return;
    }
    stopSound(SC::SOUND_DOLL);
    clip("baby1").gotoAndStop("normal1");
    sensitive("baby1", true);
    if (auto* c = obj("baby1").asContainer()) c->mouseChildren = false;
    sensitive("toy", false);
    clockRuns(0);
    announce("fr_car", 0);
}

// Once Tilly's second ride has begun and the girl swings, two more loops end the drumming.
void Step4_Mossbury::drumLoop(engine::Clip& drumming) {
    if (!flag || !gPos2) return;
    if (++loopCnt2 < kDrumLoopsAfterRide) return;
    drumming.stop();
    stopSound(SC::SOUND_DRUM);
    loopCnt2 = 0;
    drumDone();
}

void Step4_Mossbury::drumDone() {
    clip("drum").gotoAndStop("boyNormal");
    sensitive("drum", true);
    clockRuns(2);
    announce("fr_toy", 2);
    flag = false;
    hint(23);
}

void Step4_Mossbury::liftBoyFromDrum() {
    lift(2, "Dboy", bPos2);
    hideBubble(2);
    if (nextAction2 == "fr_toy") {
        hint(14);
        sensitive("toy", true);
    } else if (nextAction2 == "fr_cycle") {
        hint(8);
    }
    clip("drum").gotoAndStop("blank");
}

// The girl on the swing; the second time (Tilly sits calmed on the teddy) Tilly wishes the
// jumping area.
void Step4_Mossbury::girlOnSwing() {
    landed(1);
    placeBubble(1, "swing");
    waitingTime1 = 0;
    isWaiting1 = true;
    sensitive("swing", false);
    clip("swing").gotoAndStop("swingAnim");
    sndSwing = true;
    nextAction1 = "";
    gPos2 = true;
    if (clip("teddy").currentFrame() == 1) return;
    clip("teddy").gotoAndStop("normal");
    flag = false;
    clockRuns(0);
    announce("fr_jump", 0);
}

void Step4_Mossbury::liftGirlFromHorse() {
    lift(1, "Dgirl", gPos4);
    hideBubble(1);
    hint(13);
    clip("horse").gotoAndStop("blank");
    sensitive("swing", true);
}
