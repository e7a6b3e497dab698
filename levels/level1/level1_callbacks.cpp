// Where Level 1's clips call back: symbol, frame, and what happens there.
#include "audio/SoundController_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"
#include "levels/level1/level1_scripts.h"

using SC = SoundController_Mossbury;
using L = Step1_Mossbury;
using C = engine::Clip;

namespace {

// The mother falls silent (frame 1 of her talking clip) or talks again (from its frame 3).
auto momSilent() {
    // The clip is looked up by its path at each call, not kept in the closure, so the handler acts
    // on whatever inner clip the mother shows at that moment.
    return [](L& l, C&) { l.clip("mom.innerMom").gotoAndStop(1); };
}
auto momTalks() {
    return [](L& l, C&) { l.clip("mom.innerMom").gotoAndPlay(3); };
}

}  // namespace

// A symbol may have several rows, one per frame. The egg clip shows the pattern: the eating sound
// starts at frames 7 and 39 and is stopped at 25 and 54, so it is already silent when eggDone runs
// at 55. Moving one of these frames means moving its partner too.
const std::vector<LevelScript<L>>& level1Scripts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls share the same rows.
    static const std::vector<LevelScript<L>> scripts = {
        {"L1Baby1Appear", 17, callsBack<L>(&L::babyCame)},
        {"L1Baby1Powder", 35, callsBack<L>(&L::powderDone)},
        {"L1Baby1Shoes", 30, callsBack<L>(&L::shoesDone)},
        {"L1Baby1Think", 9, [](L& l, C& c) { l.thinkingPass(c); }},
        {"L1Baby1Calender", 91, callsBack<L>(&L::calenderThrown)},

        {"L1CarRide", 21, [](L& l, C& c) { l.carRideLoop(c); }},
        {"L1CarYes", 6, playsEffect<L>("yes")},
        {"L1CarYes", 13, callsBack<L>(&L::yesDone)},

        {"L1MomTalk", 2,
         [](L& l, C&) {
             // Frame 2 lies outside the loop that the next row makes by jumping from 67 back to 3,
             // so the shout is not repeated on every pass.
             l.playEffects("shout");
             // Starting at 2 skips frame 1, where momTextDone leaves the bubble at rest.
             l.clip("bubble1").gotoAndPlay(2);
         }},
        {"L1MomTalk", 67, [](L&, C& c) { c.gotoAndPlay(3); }},
        {"L1MomBubble", 4, [](L&, C& c) {
             // The words are started only if the bubble holds a hint clip at this frame; a null
             // child leaves the row without effect.
             if (auto* words = c.child<C>("hint")) words->gotoAndPlay(2);
         }},
        {"L1MomText", 33, momSilent()},
        {"L1MomText", 42, momTalks()},
        {"L1MomText", 70, momSilent()},
        {"L1MomText", 108, momTalks()},
        {"L1MomText", 140, callsBack<L>(&L::momTextDone)},
        {"L1MomHandUp", 13, callsBack<L>(&L::startMomBhashan)},
        {"L1MomHandDown", 13, callsBack<L>(&L::bhashanDone)},
        {"L1MomLeave", 8, [](L& l, C&) { l.clip("mom").gotoAndStop(1); }},
        {"L1MomEnter", 8, [](L& l, C&) { l.clip("mom").gotoAndStop(4); }},

        {"L1Baby2EatEgg", 7, playsEffect<L>("eat")},
        {"L1Baby2EatEgg", 25, stopsSound<L>(SC::SOUND_EAT)},
        {"L1Baby2EatEgg", 39, playsEffect<L>("eat")},
        {"L1Baby2EatEgg", 54, stopsSound<L>(SC::SOUND_EAT)},
        {"L1Baby2EatEgg", 55, callsBack<L>(&L::eggDone)},
        {"L1AppleDip", 22, callsBack<L>(&L::appleDipped)},
        {"L1Baby2EatApple", 10, playsEffect<L>("eat")},
        {"L1Baby2EatApple", 27, stopsSound<L>(SC::SOUND_EAT)},
        {"L1Baby2EatApple", 37, playsEffect<L>("eat")},
        {"L1Baby2EatApple", 55, stopsSound<L>(SC::SOUND_EAT)},
        {"L1Baby2EatApple", 56, callsBack<L>(&L::appleDone)},

        {"L1BottleOpen", 12, callsBack<L>(&L::lidDone)},
        {"L1BottleFill", 12, playsEffect<L>("juice")},
        {"L1BottleFill", 26, stopsSound<L>(SC::SOUND_JUICE)},
        {"L1BottleFill", 31, callsBack<L>(&L::bottleFilled)},
        {"L1BottleClose", 19, callsBack<L>(&L::bottleReady)},
        {"L1Baby2Milk", 9, [](L& l, C& c) { l.drinkingPass(c); }},
        {"L1Baby2BottleOff", 5, stopsSound<L>(SC::SOUND_MILK)},
        {"L1Baby2BottleOff", 15, callsBack<L>(&L::milkDone)},
    };
    return scripts;
}

std::vector<std::string> bindLevel1Scripts() { return bindLevelScripts(level1Scripts()); }
