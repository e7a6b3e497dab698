#include "screens/PauseScreen_Mossbury.h"

#include "game/Mossbury.h"
#include "screens/screen_kit.h"

PauseScreen_Mossbury::PauseScreen_Mossbury() : Clip(screenSymbol("PauseScreen_Mossbury")) {}

void PauseScreen_Mossbury::init() {
    addEventListener(engine::EventType::Press, [this](engine::Event& e) { handleClick(e); }, this);
    hideLinkControls(*this, {"circleLogo"});
}

void PauseScreen_Mossbury::remove() { removeEventListener(engine::EventType::Press, this); }

void PauseScreen_Mossbury::handleClick(engine::Event& e) {
    Mossbury* root = rootOf(this);
    if (!root) return;
    const std::string& name = pressedName(e);
    if (name == "btnPlay") {
        if (Mossbury::Paused) root->unpauseGame();
    } else if (name == "btnClose") {
        root->goingToClose = true;
        root->closeGame();
    }
}
