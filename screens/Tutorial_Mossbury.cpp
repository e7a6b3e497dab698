#include "screens/Tutorial_Mossbury.h"

#include <map>

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/screen_kit.h"

using SC = SoundController_Mossbury;

Tutorial_Mossbury::Tutorial_Mossbury() : Clip(screenSymbol("Tutorial_Mossbury")) {}

void Tutorial_Mossbury::init() {
    showSystemPointer();
    addEventListener(engine::EventType::Press, [this](engine::Event& e) { onClick(e); }, this);
    gotoAndStop(Mossbury::currentLevel);
    hideLinkControls(*this, {"circleLogo"});
}

void Tutorial_Mossbury::onClick(engine::Event& e) {
    using Action = void (*)(Tutorial_Mossbury&, Mossbury&);
    static const std::map<std::string, Action> actions = {
        {"btnStart", [](Tutorial_Mossbury& t, Mossbury& root) {
             root.startGame();
             playSfx(SC::SOUND_CLICK);
             t.remove();
         }},
        {"zippakid", [](Tutorial_Mossbury&, Mossbury& root) { root.playMoreGames(); }},
    };
    Mossbury* root = rootOf(this);
    auto it = actions.find(pressedName(e));
    if (root && it != actions.end()) it->second(*this, *root);
}

void Tutorial_Mossbury::remove() { removeEventListener(engine::EventType::Press, this); }
