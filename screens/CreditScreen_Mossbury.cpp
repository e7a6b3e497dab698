#include "screens/CreditScreen_Mossbury.h"

#include <map>

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "links/URLHandler_Mossbury.h"
#include "screens/screen_kit.h"

using SC = SoundController_Mossbury;

// The credit page's art is the symbol Credit_Mossbury.
CreditScreen_Mossbury::CreditScreen_Mossbury() : Clip(screenSymbol("Credit_Mossbury")) {}

void CreditScreen_Mossbury::init() {
    addEventListener(engine::EventType::Press, [this](engine::Event& e) { handleClick(e); }, this);
    hideLinkControls(*this, {"btnUrl", "btnUrl1"});
}

void CreditScreen_Mossbury::handleClick(engine::Event& e) {
    using Action = void (*)(CreditScreen_Mossbury&, Mossbury&);
    static const std::map<std::string, Action> actions = {
        {"BtnBack", [](CreditScreen_Mossbury& c, Mossbury& root) {
             c.removeListeners();
             root.createWelcome();
             playSfx(SC::SOUND_CLICK);
         }},
        {"ourURL", [](CreditScreen_Mossbury&, Mossbury&) {
             if (Mossbury::isOutGoingLinks) URLHandler_Mossbury::open(URLHandler_Mossbury::address("siteURL"));
         }},
        {"btnUrl", [](CreditScreen_Mossbury&, Mossbury&) {
             URLHandler_Mossbury::open(URLHandler_Mossbury::address("ZPKLogo"));
         }},
        {"btnUrl1", [](CreditScreen_Mossbury&, Mossbury&) {
             URLHandler_Mossbury::open(URLHandler_Mossbury::address("MRWLogo"));
         }},
    };
    Mossbury* root = rootOf(this);
    auto it = actions.find(pressedName(e));
    if (root && it != actions.end()) it->second(*this, *root);
}

void CreditScreen_Mossbury::removeListeners() { removeEventListener(engine::EventType::Press, this); }
