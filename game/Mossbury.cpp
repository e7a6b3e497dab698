#include "game/Mossbury.h"

#include <cstdio>
#include <map>

#include "audio/SoundController_Mossbury.h"
#include "audio/Voices_Mossbury.h"
#include "engine/app/runtime.h"
#include "engine/display/stage.h"
#include "game/Container_Mossbury.h"
#include "host/asset_root.h"
#include "links/URLHandler_Mossbury.h"
#include "screens/CreditScreen_Mossbury.h"
#include "screens/ExitScreen_Mossbury.h"
#include "screens/Instruction_Mossbury.h"
#include "screens/PauseScreen_Mossbury.h"
#include "screens/Tutorial_Mossbury.h"
#include "screens/Welcome_Mossbury.h"
#include "screens/YouLose_Mossbury.h"
#include "screens/YouWin_Mossbury.h"

Mossbury::Mossbury()
    : urlHandler(std::make_unique<URLHandler_Mossbury>(assetRoot() + "/links/links.json")) {
    urlHandler->setPortal("GP");
    stop();
}

Mossbury::~Mossbury() {
    stopListeningToApp();
    if (soundController == ownSoundController.get()) soundController = nullptr;
    if (voices == ownVoices.get()) voices = nullptr;
}

void Mossbury::setPortal(const std::string& pType) { urlHandler->setPortal(pType); }

void Mossbury::setOutGoingLinks() { isOutGoingLinks = false; }

void Mossbury::Main() {
    if (GameHost* h = host()) h->setOutGoingLinks();
    ownSoundController = std::make_unique<SoundController_Mossbury>(assetRoot() + "/assets/sounds");
    if (!ownSoundController->loadErrors().empty())
        std::fprintf(stderr, "mossbury: %s\n", ownSoundController->loadErrors().c_str());
    soundController = ownSoundController.get();
    ownVoices = std::make_unique<Voices_Mossbury>(voiceLines(), assetRoot() + "/assets/voices");
    if (!ownVoices->loadErrors().empty()) std::fprintf(stderr, "mossbury: %s\n", ownVoices->loadErrors().c_str());
    voices = ownVoices.get();
    addEventListener(engine::EventType::Enter, [this](engine::Event&) { ownVoices->watch(soundController); }, this);
    pauseHeld = std::make_unique<PauseScreen_Mossbury>();
    pauseScreen = pauseHeld.get();
    // The play area is the stage's own 800 x 480.
    listenToApp();
    initialise();
}

void Mossbury::initialise() {
    if (!onStage()) return;
    createWelcome();
}

GameHost* Mossbury::host() const { return dynamic_cast<GameHost*>(parent()); }

bool Mossbury::pauseShown() const { return pauseScreen && isChild(pauseScreen); }

std::string Mossbury::shownScreen() const {
    if (container) return "level";
    const std::pair<const engine::DisplayObject*, const char*> screens[] = {
        {welcome, "welcome"}, {instruction, "instruction"}, {creditScreen, "credit"},
        {tutorial, "tutorial"}, {youWin, "win"}, {youLose, "lose"}};
    for (auto [screen, name] : screens)
        if (screen && isChild(screen)) return name;
    return "";
}

void Mossbury::playMoreGames() { URLHandler_Mossbury::openAPKMoreGames(); }

void Mossbury::closeGame() { engine::services().exitApp(); }

void Mossbury::removeExitScreen() { drop(exitScreen); }

void Mossbury::showPopup() {
    if (GameHost* h = host()) h->showPopup();
}

// --- the app's events -------------------------------------------------------------------

void Mossbury::listenToApp() {
    engine::Stage* st = stage() ? stage() : engine::Stage::current();
    if (!st) return;
    appEvents = engine::WeakRef<engine::DisplayObject>(st);
    st->addEventListener(engine::EventType::KeyDown, [this](engine::Event& e) { onBackPressed(e); }, this);
    st->addEventListener(engine::EventType::Activate, [this](engine::Event&) { handleActive(); }, this);
    st->addEventListener(engine::EventType::Deactivate, [this](engine::Event&) { handleDeactive(); }, this);
}

void Mossbury::stopListeningToApp() {
    engine::DisplayObject* st = appEvents.get();
    if (!st) return;
    for (auto type : {engine::EventType::KeyDown, engine::EventType::Activate, engine::EventType::Deactivate})
        st->removeEventListener(type, this);
    appEvents.reset();
}

void Mossbury::handleActive() {
    if (!soundController) return;
    if (pauseShown()) {
        soundController->setMusicVolume(0);
        soundController->setSoundVolume(0);
        return;
    }
    if (!musicOff) soundController->setMusicVolume(40);
    if (!soundOff) soundController->setSoundVolume(100);
}

void Mossbury::handleDeactive() {
    if (voices) voices->stop();
    pauseGame();
}

void Mossbury::onBackPressed(engine::Event& e) {
    if (e.key != engine::Key::Back) return;
    e.preventDefault();
    GameHost* h = host();
    if (!h || h->hostGameState() != "play") return;
    static const std::map<std::string, void (*)(Mossbury&)> byState = {
        {"menu",
         [](Mossbury& m) {
             if (m.exitScreen) return;
             m.exitScreen = m.hold(std::make_unique<ExitScreen_Mossbury>());
             m.placeOnTop(m.exitScreen);
             m.exitScreen->init();
         }},
        {"play",
         [](Mossbury& m) {
             currentLevel = 1;
             Paused = false;
             m.createWelcome();
         }},
        {"pause", [](Mossbury& m) { m.unpauseGame(); }},
    };
    if (auto it = byState.find(GameState); it != byState.end()) it->second(*this);
}

// --- owning screens -----------------------------------------------------------------------

std::unique_ptr<engine::DisplayObject> Mossbury::takeHeld(engine::DisplayObject* o) {
    for (auto it = unplaced.begin(); it != unplaced.end(); ++it) {
        if (it->get() != o) continue;
        auto owned = std::move(*it);
        unplaced.erase(it);
        return owned;
    }
    if (o == pauseHeld.get()) return std::move(pauseHeld);
    return nullptr;
}

void Mossbury::placeAtBottom(engine::DisplayObject* o) {
    if (!o) return;
    if (!isChild(o)) {
        auto owned = takeHeld(o);
        if (!owned) return;
        addChildAt(std::move(owned), 0);
    }
    toBottom(o);
}

void Mossbury::placeOnTop(engine::DisplayObject* o) {
    if (!o) return;
    if (!isChild(o)) {
        auto owned = takeHeld(o);
        if (!owned) return;
        addChild(std::move(owned));
    }
    toTop(o);
}

void Mossbury::dropObject(engine::DisplayObject* o) {
    if (!o) return;
    if (isChild(o)) {
        dropChild(o);
        return;
    }
    if (auto owned = takeHeld(o)) engine::dropLater(std::move(owned));
}
