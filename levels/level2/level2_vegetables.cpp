// The vegetables lesson: two baskets on the table, then apple, potato, mango and carrot,
// each asked about by Wren and answered by Tilly.
#include "audio/SoundController_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"

namespace {

struct Vegetable {
    const char* task;      // the lesson task that asks for it
    const char* holding;   // Tilly holds it while Wren asks
    const char* answer;    // her animation after the question
    const char* then;      // what she does when it ends, and its effect
    const char* next;      // the next lesson task ("" none)
};

const Vegetable kVegetables[] = {
    {"fr_apple", "fr_apple", "appleAnim", "clap", "fr_potato"},
    {"fr_potato", "fr_potato", "potatoAnim", "laugh", "fr_mango"},
    {"fr_mango", "fr_mango", "mangoAnim", "clap", "fr_carrot"},
    {"fr_carrot", "fr_carrot", "carrotAnim", "hurray", ""},
};

const Vegetable* vegetableFor(const std::string& task) {
    for (const Vegetable& v : kVegetables)
        if (task == v.task) return &v;
    return nullptr;
}

}  // namespace

void Step2_Mossbury::placeBasket() {
    removeDragObject();
    clip("baby1").gotoAndStop("normal");
    waitTime(kTilly) = 0;
    hideBubble(3);
    hint(1);
    obj("basket1").visible = true;
    announce("wantBasket1", 3);
    updateScoreBar();
}

void Step2_Mossbury::placeSecondBasket() {
    removeDragObject();
    clip("basket1").nextFrame();
    clip("baby1").gotoAndStop("normal");
    sensitive("hitPlace", false);
    park("hitPlace");
    hint(1);
    startWaiting(0);
    flag = true;
    hideBubble(3);
    sensitive("basket", false);
    say("fr_seperateVeg", "innerHint");
    clip("baby1").gotoAndStop("lookWren");
    updateScoreBar();
}

void Step2_Mossbury::feedVegetable() {
    const Vegetable* v = vegetableFor(wishOf(kLesson));
    if (!v) return;
    clip("baby1").gotoAndStop(v->holding);
    animToPlay = v->answer;
    wrenAsk();
}

void Step2_Mossbury::callNext() {
    const Vegetable* v = vegetableFor(wishOf(kLesson));
    if (!v) return;
    clip("baby1").gotoAndStop(v->then);
    playEffects(v->then);
    wishOf(kLesson) = v->next;
    waiting(kTilly) = true;
    obj("basket1").visible = true;
    clip("basket1").nextFrame();
    celebration(1).on = true;
}

// After the apple and the mango she claps, after the potato she laughs: then the next task.
void Step2_Mossbury::lessonClapEnded() {
    stopSound(SoundController_Mossbury::SOUND_CLAP);
    clip("baby1").gotoAndStop("normal");
    endWaiting(0);
    flag = true;
    if (wishOf(kTilly) == "wantBlack") {
        say("fr_exc", "d1");
        clip("baby1").gotoAndStop("lookWren");
        for (int who : {0, 1, 2}) startWaiting(who);
        return;
    }
    wishChannel(kLesson).show = true;
}

void Step2_Mossbury::lessonLaughEnded() {
    playEffects("stopLaugh");
    clip("baby1").gotoAndStop("normal");
    endWaiting(0);
    flag = true;
    wishChannel(kLesson).show = true;
}

void Step2_Mossbury::hurrayEnded() {
    stopSound(SoundController_Mossbury::SOUND_HURRAY);
    startWaiting(0);
    say("fr_good", "d1");
    clip("baby1").gotoAndStop("lookWren");
}

void Step2_Mossbury::basketGone() {
    chapter = "colours";
    clip("baby1").gotoAndStop("normal");
    clip("baby1").gotoAndStop("lookWren");
    startWaiting(0);
    flag = true;
    say("fr_color", "innerHint");
}
