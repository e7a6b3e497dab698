// What Level 4's rows do not tell the bot: the strokes over the teddy.
#include "engine/display/stage.h"
#include "levels/level4/Step4_Mossbury.h"

// Back and forth over the teddy, a little to each side, so every stroke is a move.
bool Step4_Mossbury::botHook(const BotPlan& plan) {
    if (plan.channel != kTilly || plan.wish != "moveHand") return false;
    engine::Point p;
    if (wishReady("moveHand", kTilly) && !carryingAny() && botPoint("teddy", p))
        stage()->pointerMove(p.x + (++botRubTurn_ % 2 ? 2 : -2), p.y);
    return true;
}
