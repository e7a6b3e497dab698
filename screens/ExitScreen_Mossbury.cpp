#include "screens/ExitScreen_Mossbury.h"

#include <algorithm>

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/screen_kit.h"

using SC = SoundController_Mossbury;

namespace {

// The panel comes down from above the top edge; the patch darkens the menu beneath.
constexpr double kPanelX = 400, kPanelFromY = -240, kPanelToY = 265, kPanelSeconds = 0.6;
constexpr double kPatchX = 400, kPatchY = 240, kPatchAlpha = 0.9, kPatchSeconds = 0.2;

}  // namespace

ExitScreen_Mossbury::ExitScreen_Mossbury() : Clip(screenSymbol("ExitScreen_Mossbury")) {}

ExitScreen_Mossbury::~ExitScreen_Mossbury() = default;

void ExitScreen_Mossbury::init() {
    addEventListener(engine::EventType::Press, [this](engine::Event& e) { onClick(e); }, this);
    engine::WeakRef<engine::DisplayObject> patch(getChildByName("blackPatch"));
    engine::WeakRef<engine::DisplayObject> panel(getChildByName("exitpopup"));
    if (patch) patch->alpha = 0;
    if (panel) {
        panel->x = kPanelX;
        panel->y = kPanelFromY;
    }
    panelIn = std::make_unique<engine::Tween>(
        [panel](double v) {
            if (panel) panel->y = v;
        },
        engine::Easing::BackOut, kPanelFromY, kPanelToY, kPanelSeconds);
    panelIn->onFinish = [this] { exitComplete(); };
    panelIn->start();
    // One progress value drives the patch's position and opacity together.
    const double fromX = patch ? patch->x : kPatchX, fromY = patch ? patch->y : kPatchY;
    patchIn = std::make_unique<engine::Tween>(
        [patch, fromX, fromY](double t) {
            if (!patch) return;
            patch->x = fromX + (kPatchX - fromX) * t;
            patch->y = fromY + (kPatchY - fromY) * t;
            patch->alpha = std::clamp(kPatchAlpha * t, 0.0, 1.0);
        },
        engine::Easing::BackOut, 0, 1, kPatchSeconds);
    patchIn->start();
}

void ExitScreen_Mossbury::exitComplete() { canClick = true; }

void ExitScreen_Mossbury::onClick(engine::Event& e) {
    Mossbury* root = rootOf(this);
    if (!canClick || !root) return;
    const std::string& name = pressedName(e);
    if (name == "btnYes") {
        playSfx(SC::SOUND_CLICK);
        root->closeGame();
    } else if (name == "btnNo") {
        playSfx(SC::SOUND_CLICK);
        root->showPopup();
        root->removeExitScreen();
    }
}

void ExitScreen_Mossbury::remove() { removeEventListener(engine::EventType::Press, this); }
