// Where Level 1's clips call back: symbol, frame, and what happens there.
#include "audio/SoundController_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"
#include "levels/level1/level1_scripts.h"

using SC = SoundController_Mossbury;
using L = Step1_Mossbury;
using C = engine::Clip;

namespace {

constexpr auto effect = playsEffect<L>;
constexpr auto stops = stopsSound<L>;
constexpr auto calls = callsBack<L>;
// The mother falls silent (frame 1 of her talking clip) or talks again (from its frame 3).
auto momSilent() {
    return [](L& l, C&) { l.clip("mom.innerMom").gotoAndStop(1); };
}
auto momTalks() {
    return [](L& l, C&) { l.clip("mom.innerMom").gotoAndPlay(3); };
}

}  // namespace

const std::vector<LevelScript<L>>& level1Scripts() {
    static const std::vector<LevelScript<L>> scripts = {
        {"L1Baby1Appear", 17, calls(&L::babyCame)},
        {"L1Baby1Powder", 35, calls(&L::powderDone)},
        {"L1Baby1Shoes", 30, calls(&L::shoesDone)},
        {"L1Baby1Think", 9, [](L& l, C& c) { l.thinkingPass(c); }},
        {"L1Baby1Calender", 91, calls(&L::calenderThrown)},

        {"L1CarRide", 21, [](L& l, C& c) { l.carRideLoop(c); }},
        {"L1CarYes", 6, effect("yes")},
        {"L1CarYes", 13, calls(&L::yesDone)},

        {"L1MomTalk", 2,
         [](L& l, C&) {
             l.playEffects("shout");
             l.clip("bubble1").gotoAndPlay(2);
         }},
        {"L1MomTalk", 67, [](L&, C& c) { c.gotoAndPlay(3); }},
        {"L1MomBubble", 4, [](L&, C& c) {
             if (auto* words = c.child<C>("hint")) words->gotoAndPlay(2);
         }},
        {"L1MomText", 33, momSilent()},
        {"L1MomText", 42, momTalks()},
        {"L1MomText", 70, momSilent()},
        {"L1MomText", 108, momTalks()},
        {"L1MomText", 140, calls(&L::momTextDone)},
        {"L1MomHandUp", 13, calls(&L::startMomBhashan)},
        {"L1MomHandDown", 13, calls(&L::bhashanDone)},
        {"L1MomLeave", 8, [](L& l, C&) { l.clip("mom").gotoAndStop(1); }},
        {"L1MomEnter", 8, [](L& l, C&) { l.clip("mom").gotoAndStop(4); }},

        {"L1Baby2EatEgg", 7, effect("eat")},
        {"L1Baby2EatEgg", 25, stops(SC::SOUND_EAT)},
        {"L1Baby2EatEgg", 39, effect("eat")},
        {"L1Baby2EatEgg", 54, stops(SC::SOUND_EAT)},
        {"L1Baby2EatEgg", 55, calls(&L::eggDone)},
        {"L1AppleDip", 22, calls(&L::appleDipped)},
        {"L1Baby2EatApple", 10, effect("eat")},
        {"L1Baby2EatApple", 27, stops(SC::SOUND_EAT)},
        {"L1Baby2EatApple", 37, effect("eat")},
        {"L1Baby2EatApple", 55, stops(SC::SOUND_EAT)},
        {"L1Baby2EatApple", 56, calls(&L::appleDone)},

        {"L1BottleOpen", 12, calls(&L::lidDone)},
        {"L1BottleFill", 12, effect("juice")},
        {"L1BottleFill", 26, stops(SC::SOUND_JUICE)},
        {"L1BottleFill", 31, calls(&L::bottleFilled)},
        {"L1BottleClose", 19, calls(&L::bottleReady)},
        {"L1Baby2Milk", 9, [](L& l, C& c) { l.drinkingPass(c); }},
        {"L1Baby2BottleOff", 5, stops(SC::SOUND_MILK)},
        {"L1Baby2BottleOff", 15, calls(&L::milkDone)},
    };
    return scripts;
}

std::vector<std::string> bindLevel1Scripts() { return bindLevelScripts(level1Scripts()); }
