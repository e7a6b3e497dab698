#include "screens/Welcome_Mossbury.h"

#include <map>

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/screen_kit.h"

using engine::EventType;
using SC = SoundController_Mossbury;

namespace {
constexpr int kLaughTick = 7;
}  // namespace

Welcome_Mossbury::Welcome_Mossbury() : Clip(screenSymbol("Welcome_Mossbury")) {}

Welcome_Mossbury::~Welcome_Mossbury() = default;

void Welcome_Mossbury::init() {
    addEventListener(EventType::Press, [this](engine::Event& e) { onClick(e); }, this);
    addEventListener(EventType::Enter, [this](engine::Event& e) { onEnter(e); }, this);
    hideLinkControls(*this, {"BtnMoreGame"});
}

void Welcome_Mossbury::onClick(engine::Event& e) {
    using Action = void (*)(Welcome_Mossbury&, Mossbury&);
    // Leaving for another screen: silence the menu, open the next one, then the click.
    static const std::map<std::string, Action> actions = {
        {"BtnPlay", [](Welcome_Mossbury& w, Mossbury& root) {
             w.remove();
             root.createTutorial();
             playSfx(SC::SOUND_CLICK);
         }},
        {"BtnInstruction", [](Welcome_Mossbury& w, Mossbury& root) {
             w.remove();
             root.createInstruction();
             playSfx(SC::SOUND_CLICK);
         }},
        {"BtnCredit", [](Welcome_Mossbury& w, Mossbury& root) {
             w.remove();
             root.createCreditScreen();
             playSfx(SC::SOUND_CLICK);
         }},
        // The button's own clip opens the page once the press is completed.
        {"BtnMoreGame", [](Welcome_Mossbury&, Mossbury&) { playSfx(SC::SOUND_CLICK); }},
        {"zippakid", [](Welcome_Mossbury&, Mossbury& root) { root.playMoreGames(); }},
        {"btnClose", [](Welcome_Mossbury&, Mossbury& root) {
             root.goingToClose = true;
             root.closeGame();
         }},
    };
    Mossbury* root = rootOf(this);
    auto it = actions.find(pressedName(e));
    if (root && it != actions.end()) it->second(*this, *root);
}

void Welcome_Mossbury::onEnter(engine::Event&) {
    if (++cnt == kLaughTick) playSfx(SC::SOUND_LAUGH);
}

void Welcome_Mossbury::remove() {
    cnt = 10;
    if (auto* baby = dynamic_cast<engine::Clip*>(getChildByName("animBaby"))) baby->gotoAndStop(1);
    stopSfx(SC::SOUND_LAUGH);
    removeEventListener(EventType::Press, this);
    removeEventListener(EventType::Enter, this);
}

void Welcome_Mossbury::playBaby() {
    if (auto* baby = dynamic_cast<engine::Clip*>(getChildByName("animBaby"))) baby->gotoAndPlay(2);
}
