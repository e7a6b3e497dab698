// Breakfast in the high chair: the bib, then egg and apple in a random order, then a clap.
#include "audio/SoundController_Mossbury.h"
#include "engine/platform/random.h"
#include "levels/level1/Step1_Mossbury.h"

using SC = SoundController_Mossbury;

void Step1_Mossbury::putOnBib() {
    removeDragObject();
    clip("baby2").gotoAndStop("normal1");
    endWaiting();
    hideBubble();
    updateScoreBar();
    nextBreakfastWish();
}

void Step1_Mossbury::nextBreakfastWish() {
    if (actArr.empty()) return;
    size_t i = static_cast<size_t>(engine::random01() * double(actArr.size()));
    if (i >= actArr.size()) i = actArr.size() - 1;
    std::string wish = actArr[i];
    actArr.erase(actArr.begin() + long(i));
    announce(wish);
}

void Step1_Mossbury::feedEgg() {
    removeDragObject();
    sensitive("bottle", false);
    clip("baby2").gotoAndStop("eatingEgg");
    startWaiting();
    hideBubble();
    updateScoreBar();
}

void Step1_Mossbury::eggDone() { afterFood(); }

// The slice is dipped on its plate: she waits while it dips, and it comes back to the hand.
void Step1_Mossbury::dipApple() {
    canPick = false;
    clip("baby2").gotoAndStop("normal1");
    startWaiting();
    removeDragObject();
    hint(1);
    clip("apple").gotoAndStop(4);
    updateScoreBar();
}

void Step1_Mossbury::appleDipped() {
    clip("Dapple").gotoAndStop(2);
    carry("Dapple");
    waiting() = false;
    clip("apple").gotoAndStop(2);
}

void Step1_Mossbury::feedApple() {
    removeDragObject();
    wishOf() = "";
    canPick = true;
    sensitive("bottle", false);
    clip("baby2").gotoAndStop("eatingApple");
    clip("Dapple").gotoAndStop(1);
    startWaiting();
    hideBubble();
    updateScoreBar();
}

void Step1_Mossbury::appleDone() { afterFood(); }

// The second food follows the first directly; after both she claps before the milk.
void Step1_Mossbury::afterFood() {
    clip("baby2").gotoAndStop("normal1");
    waitTime() = 0;
    if (!actArr.empty()) {
        std::string wish = actArr.front();
        actArr.erase(actArr.begin());
        announce(wish);
        waiting() = false;
        return;
    }
    wishOf() = "openLid";
    clip("baby2").gotoAndStop("clap");
    playEffects("clap");
    waiting() = true;
    celebration().on = true;
}

void Step1_Mossbury::breakfastClapDone() {
    stopSound(SC::SOUND_CLAP);
    clip("baby2").gotoAndStop("normal1");
    endWaiting();
    announce("openLid");
}
