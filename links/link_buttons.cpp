// The link controls' own scripts: the more-games button, the circular logo and the two
// game-link buttons.
#include <map>
#include <string>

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

// Each game-link button of the link row opens one game of the table. Keyed by the
// instance, not the symbol: the credit page shows the same picture as a plain link.
const std::map<std::string, std::string> kGameLinks = {{"gameLink1", "game002"}, {"gameLink2", "game003"}};

void openGameLink(engine::Event& e) {
    auto it = kGameLinks.find(e.currentTarget ? e.currentTarget->name : "");
    if (it != kGameLinks.end()) URLHandler_Mossbury::getGameLink(it->second);
}

}  // namespace

std::vector<ScriptBinding> linkButtonScripts() {
    auto moreGames = [](engine::Clip& c) { onCompletedPress(c, openMoreGames); };
    return {
        {"Welcome_Mossbury", "BtnMoreGame", 2, moreGames},
        {"YouWin_Mossbury", "BtnMoreGame", 2, moreGames},
        {"YouLose_Mossbury", "BtnMoreGame", 2, moreGames},
        {"TLLogo_Mossbury", "", 1, [](engine::Clip& c) { onCompletedPress(c, openLogoSite); }},
        {"LinkRow", "gameLink1", 1, [](engine::Clip& c) { onCompletedPress(c, openGameLink); }},
        {"LinkRow", "gameLink2", 1, [](engine::Clip& c) { onCompletedPress(c, openGameLink); }},
    };
}
