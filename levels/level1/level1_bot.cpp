// What Level 1's rows do not tell the bot: the rub of the powder and the wardrobe's door.
#include <string>

#include "levels/level1/Step1_Mossbury.h"

namespace {

const char* const kRubHotspots[] = {"p11", "p22", "p33", "p44", "p55", "p66"};

}  // namespace

bool Step1_Mossbury::botHook(const BotPlan& plan) {
    if (plan.wish == "moveHand") {
        if (wishReady("moveHand") && !carryingAny()) botRub();
        return true;
    }
    if (plan.carrying || !plan.ready || clip("door").currentFrame() != 1) return false;
    for (const char* inside : kInWardrobe)
        if (plan.press == inside) {
            botPress("door");
            return true;
        }
    return false;
}

// One pass over each spot not yet started, then back and forth until all have ended.
void Step1_Mossbury::botRub() {
    for (const char* hotspot : kRubHotspots) {
        std::string spot = std::string("baby1.mc.p") + hotspot[1];
        if (has(spot) && clip(spot).currentFrame() == 1) {
            botMove(hotspot);
            return;
        }
    }
    botMove(kRubHotspots[botRubTurn_++ % 2]);
}
