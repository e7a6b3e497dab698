// The link controls' own scripts: the more-games button and the circular logo.
#include "engine/display/clip.h"
#include "game/script_bindings.h"
#include "links/URLHandler_Mossbury.h"

namespace {

const char kLinkListener = 0;  // identifies the link buttons' press listener

// Listens for completed presses on the control, once.
void onCompletedPress(engine::Clip& self, void (*action)(engine::Event&)) {
    self.addEventListener(engine::EventType::Click, action, &kLinkListener);
}

void openMoreGames(engine::Event&) { URLHandler_Mossbury::openAPKMoreGames(); }

void openLogoSite(engine::Event& e) {
    if (e.target && e.target->name == "btnLogo") URLHandler_Mossbury::openMainSiteURL();
}

}  // namespace

std::vector<ScriptBinding> linkButtonScripts() {
    auto moreGames = [](engine::Clip& c) { onCompletedPress(c, openMoreGames); };
    return {
        {"Welcome_Mossbury", "BtnMoreGame", 2, moreGames},
        {"YouWin_Mossbury", "BtnMoreGame", 2, moreGames},
        {"YouLose_Mossbury", "BtnMoreGame", 2, moreGames},
        {"TLLogo_Mossbury", "", 1, [](engine::Clip& c) { onCompletedPress(c, openLogoSite); }},
    };
}
