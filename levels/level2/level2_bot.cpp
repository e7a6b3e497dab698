// The autoplay bot: plays the class morning through as a careful parent would, from the
// press rows. It finds the wish whose bubble (or hint hand) is up, takes what the row for
// it needs, and presses it onto the row's target.
#include "engine/display/stage.h"
#include "levels/level2/level2_rows.h"

using namespace level2;

namespace {

const std::vector<Drop>* const kDropTables[] = {&kChildDrops, &kBasketDrops, &kDropsOnGirl,
                                                &kDropsOnTilly, &kDropsOnBoy};

}  // namespace

bool Step2_Mossbury::botStep() {
    if (t1 && t1->running()) return true;  // a snap-back flies: wait

    if (carryingAny()) {
        for (auto* rows : kDropTables)
            for (const Drop& d : *rows)
                if (carrying(d.dbl) && wishOf(d.channel) == d.wish && (!d.gate || d.gate(*this))) {
                    if (d.canAct && !bubbleAtCanAct(d.channel)) return true;
                    botPressOn(d.target);
                    return true;
                }
        // Nothing wants what is carried (a stray hand picked it): back where it came from.
        if (targetObject) botPressOn(targetObject->name);
        return true;
    }

    if (wishReady("moveHand")) {
        botMoveOver(botStroke_++ % 2 ? "baby1.hit" : "baby1");
        return true;
    }
    for (const Tap& t : kTaps) {
        if (wishOf(t.channel) != t.wish || (t.gate && !t.gate(*this))) continue;
        bool ready = t.hand ? hintFrame() == t.hand : bubbleAtCanAct(t.channel);
        if (!ready || !obj(t.name).mouseEnabled) continue;
        botPressOn(t.name);
        return true;
    }
    // A prop gives the double a drop row wants: the double's name less its "D".
    for (auto* rows : kDropTables)
        for (const Drop& d : *rows) {
            if (wishOf(d.channel) != d.wish || !bubbleAtCanAct(d.channel) || !canPick) continue;
            std::string prop = std::string(d.dbl).substr(1);
            if (!has(prop) || !obj(prop).visible) continue;
            botPressOn(prop);
            return true;
        }
    return true;  // an animation or a line of Wren's runs: wait
}

bool Step2_Mossbury::botPressOn(const std::string& path) { return botPress(path); }
bool Step2_Mossbury::botMoveOver(const std::string& path) { return botMove(path); }
