// What the bot does that the rows do not say: the spoon is picked for its wish before the
// wish becomes jam, and the towel wipes her face with moves back and forth over it.
#include "engine/display/stage.h"
#include "levels/level3/Step3_Mossbury.h"

bool Step3_Mossbury::botHook(const BotPlan& plan) {
    if (plan.channel != 0 || (plan.wish != "fr_spoon" && plan.wish != "fr_clean")) return false;
    if (!bubbleAtCanAct()) return true;
    const bool towel = plan.wish == "fr_clean";
    if (towel && carrying("Dtowel")) {
        engine::Point p;
        if (botPoint("hitMess", p)) stage()->pointerMove(p.x + (botRubTurn_++ % 2 ? 4 : -4), p.y);
    } else if (!carryingAny() && canPick) {
        botPress(towel ? "towel" : "spoon");
    }
    return true;
}
