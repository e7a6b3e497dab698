// Rides, drum and swing: Tilly's two rides in the order of her wishes while the boy takes
// to the drum and the girl to the swing. Her second ride goes on until the boy wants the toy.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::tillyOnCycle() {
    landed(kTilly, "cycle");
    sensitive("teddy", false);
    clip("cycle").gotoAndStop("babyCycle");
    sndCycle = true;
    ++cycleCnt;
    hPos2 = true;
    if (cycleCnt == 1 && bPos1 && clip("bubble2").currentFrame() == 1) {
        clockRuns(kBoy);
        announce("fr_drum", kBoy);
    }
    if (cycleCnt == 1 && actArray.empty()) secondRideBegins();
}

void Step4_Mossbury::tillyOnHorse() {
    landed(kTilly, "horse");
    sensitive("horse", false);
    clip("horse").gotoAndStop("babyAnim");
    sndHorse = true;
    hPos3 = true;
    if (actArray.empty()) {
        secondRideBegins();
    } else if (bPos1) {
        clockRuns(kBoy);
        announce("fr_drum", kBoy);
    }
}

// With the boy drumming and the girl swinging the boy wants the toy at once; otherwise his
// drumming ends by itself once both are in place.
void Step4_Mossbury::secondRideBegins() {
    if (bPos2 && gPos2) {
        clip("drum").gotoAndStop("boyNormal");
        sensitive("drum", true);
        clockRuns(kBoy);
        announce("fr_toy", kBoy);
    } else {
        flag = true;
    }
}

// The cycle ride ends by itself after one loop while it is a first-chapter ride, or on her
// later ride; her second ride loops until the boy is at the toy.
void Step4_Mossbury::cycleRideLoop(engine::Clip& ride) {
    stopSound(SC::SOUND_CYCLE);
    if (actArray.empty() && cycleCnt != 2) return;
    if (!lastLoop(loopCnt, kCycleLoops, &ride)) return;
    clip("cycle").gotoAndStop("babyBack");
}

void Step4_Mossbury::babyCycleDone() {
    clip("cycle").gotoAndStop("babyNormal");
    waitTime(kTilly) = 0;
    waiting(kTilly) = false;
    if (cycleCnt == 1) {
        if (!actArray.empty()) {
            announce("fr_horse", kTilly);
            actArray.erase(actArray.begin());
            sensitive("cycle", true);
        } else {
            announce("fr_toy", kTilly);
            sensitive("horse", true);
        }
    } else if (cycleCnt == 2) {
        announce("fr_slide", kTilly);
        sensitive("cycle", true);
    }
}

// The first horse ride rocks twice and ends in a laugh; her second rocks on.
void Step4_Mossbury::horseRideLoop(engine::Clip& ride) {
    stopSound(SC::SOUND_HORSE);
    if (actArray.empty()) return;
    if (!lastLoop(loopCnt, kFirstHorseLoops, &ride)) return;
    babyHorseDone();
}

void Step4_Mossbury::babyHorseDone() {
    stopSound(SC::SOUND_HORSE);
    clip("horse").gotoAndStop("babyLaugh");
    playEffects("laugh");
    sensitive("horse", true);
    celebrate();
    tillyWish() = "fr_cycle";
    if (!actArray.empty()) actArray.erase(actArray.begin());
}

// The laugh on the horse is over; the wish set when it began is shown.
void Step4_Mossbury::horseLaughDone() {
    playEffects("stopLaugh");
    clip("horse").gotoAndStop("babyNormal");
    sensitive("horse", true);
    waitTime(kTilly) = 0;
    waiting(kTilly) = false;
    announce(tillyWish(), kTilly);
}

void Step4_Mossbury::liftTillyFromCycle() {
    lift(kTilly, hPos2);
    clip("cycle").gotoAndStop("blank");
    if (tillyWish() == "fr_horse") {
        hint(9);
    } else if (tillyWish() == "fr_toy") {
        clip("horse").gotoAndStop("blank");
        hint(2);
        sensitive("hitBaby1", true);
    } else if (tillyWish() == "fr_slide") {
        hint(17);
        sensitive("hitSlide1", true);
    }
}

void Step4_Mossbury::liftTillyFromHorse() {
    clip("horse").gotoAndStop(1);
    lift(kTilly, hPos3);
    if (tillyWish() == "fr_toy") {
        clip("horse").gotoAndStop("blank");
        hint(2);
        sensitive("hitBaby1", true);
    } else if (tillyWish() == "fr_cycle") {
        hint(8);
    }
}

// The boy at the drum: the first time the girl, still standing, wishes the swing; the second
// time (he has given Tilly the toy) Tilly wishes the car.
void Step4_Mossbury::boyOnDrum() {
    landed(kBoy, "drum");
    sensitive("drum", false);
    clip("drum").gotoAndStop("boyAnim");
    playEffects("drum");
    bPos2 = true;
    if (obj("girl").visible) {
        clockRuns(kGirl);
        announce("fr_swing", kGirl);
        return;
    }
    stopSound(SC::SOUND_DOLL);
    clip("baby1").gotoAndStop("normal1");
    sensitive("baby1", true);
    if (auto* c = obj("baby1").asContainer()) c->mouseChildren = false;
    sensitive("toy", false);
    clockRuns(kTilly);
    announce("fr_car", kTilly);
    chapter = 5;
}

// Once Tilly's second ride has begun and the girl swings, two more loops end the drumming.
void Step4_Mossbury::drumLoop(engine::Clip& drumming) {
    if (!flag || !gPos2) return;
    if (!lastLoop(loopCnt2, kDrumLoopsAfterRide, &drumming)) return;
    stopSound(SC::SOUND_DRUM);
    drumDone();
}

void Step4_Mossbury::drumDone() {
    clip("drum").gotoAndStop("boyNormal");
    sensitive("drum", true);
    clockRuns(kBoy);
    announce("fr_toy", kBoy);
    flag = false;
    hint(23);
}

void Step4_Mossbury::liftBoyFromDrum() {
    lift(kBoy, bPos2);
    if (boyWish() == "fr_toy") {
        hint(14);
        sensitive("toy", true);
    } else if (boyWish() == "fr_cycle") {
        hint(8);
    }
    clip("drum").gotoAndStop("blank");
}

// The girl on the swing; the second time (Tilly sits calmed on the teddy) Tilly wishes the
// jumping area.
void Step4_Mossbury::girlOnSwing() {
    landed(kGirl, "swing");
    sensitive("swing", false);
    clip("swing").gotoAndStop("swingAnim");
    sndSwing = true;
    girlWish() = "";
    gPos2 = true;
    if (clip("teddy").currentFrame() == 1) return;
    clip("teddy").gotoAndStop("normal");
    flag = false;
    clockRuns(kTilly);
    announce("fr_jump", kTilly);
}

void Step4_Mossbury::liftGirlFromHorse() {
    lift(kGirl, gPos4, 13);
    clip("horse").gotoAndStop("blank");
    sensitive("swing", true);
}
