#include "screens/ResultScreen_Mossbury.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "audio/SoundController_Mossbury.h"
#include "engine/display/text.h"
#include "game/Mossbury.h"
#include "screens/screen_kit.h"

using engine::EventType;
using SC = SoundController_Mossbury;

namespace {

// The host is asked this often for its back-button hook.
constexpr int kHostAskTicks = 60;

// Totals are reals; the score is their whole part, held within a 32-bit integer.
int32_t wholeScore(double total) {
    if (!std::isfinite(total)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::clamp(total, lo, hi)));
}

}  // namespace

ResultScreen_Mossbury::ResultScreen_Mossbury(const char* symbol) : Clip(screenSymbol(symbol)) {}

ResultScreen_Mossbury::~ResultScreen_Mossbury() = default;

void ResultScreen_Mossbury::init() {
    addEventListener(EventType::Press, [this](engine::Event& e) { onClick(e); }, this);
    addEventListener(EventType::Enter, [this](engine::Event& e) { onEnter(e); }, this);
    showSystemPointer();
    updateScore();
    stopAllSfx();
    Mossbury::currentLevel = 1;
    hideLinkControls(*this, {"BtnMoreGame", "imgLinks"});
}

void ResultScreen_Mossbury::updateScore() {
    if (auto* text = dynamic_cast<engine::Text*>(getChildByName("finalScore"))) {
        scores = wholeScore(Mossbury::totalScore1 + Mossbury::totalScore2 + Mossbury::totalScore3 +
                            Mossbury::totalScore4);
        text->setText(std::to_string(scores));
    }
    updateStar();
}

void ResultScreen_Mossbury::showRating(int frame) {
    if (auto* smiley = dynamic_cast<engine::Clip*>(getChildByName("mySmiley"))) smiley->gotoAndStop(frame);
}

void ResultScreen_Mossbury::onClick(engine::Event& e) {
    using Action = void (*)(ResultScreen_Mossbury&, Mossbury&);
    static const std::map<std::string, Action> actions = {
        {"BtnPlayAgain", [](ResultScreen_Mossbury& s, Mossbury& root) {
             root.createWelcome();
             playSfx(SC::SOUND_CLICK);
             s.remove();
         }},
        // The button's own clip opens the page once the press is completed.
        {"BtnMoreGame", [](ResultScreen_Mossbury&, Mossbury&) { playSfx(SC::SOUND_CLICK); }},
        {"zippakid", [](ResultScreen_Mossbury&, Mossbury& root) { root.playMoreGames(); }},
        {"btnClose", [](ResultScreen_Mossbury&, Mossbury& root) {
             root.goingToClose = true;
             root.closeGame();
         }},
    };
    Mossbury* root = rootOf(this);
    auto it = actions.find(pressedName(e));
    if (root && it != actions.end()) it->second(*this, *root);
}

void ResultScreen_Mossbury::onEnter(engine::Event&) {
    if (++winCounter < kHostAskTicks) return;
    winCounter = 0;
    if (Mossbury* root = rootOf(this))
        if (GameHost* host = root->host()) host->backBtn_Press();
}

void ResultScreen_Mossbury::remove() {
    removeEventListener(EventType::Press, this);
    removeEventListener(EventType::Enter, this);
}
