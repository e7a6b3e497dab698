// What Level 2's rows do not tell the bot: stroking Tilly (a move over her a tick), the
// prayer (it has no bubble),
// the green that can be taken back only once Wren has asked, and a double nobody wants.
#include "levels/level2/Step2_Mossbury.h"

bool Step2_Mossbury::botHook(const BotPlan& plan) {
    if (wishReady("moveHand") && !carryingAny()) {
        botMove("baby1.hit");
        return true;
    }
    if (nextAction4 == "startPrayer" && hintFrame() == 12 && !carryingAny()) {
        botPress("hitBaby");
        return true;
    }
    if (plan.press == "hitGreen" && !obj("hitGreen").mouseEnabled) return true;  // Wren still asks
    // A wished thing not to be seen (the green while the boy has it) is waited for.
    if (!plan.carrying && !plan.press.empty() && !obj(plan.press).visible) return true;
    // A stray hand picked what no wish wants: back where it came from.
    if (carryingAny() && plan.press.empty() && targetObject) {
        botPress(targetObject->name);
        return true;
    }
    return false;
}
