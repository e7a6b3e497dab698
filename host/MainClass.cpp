#include "host/MainClass.h"

#include <cstdio>
#include <filesystem>

#include "engine/app/runtime.h"
#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/platform/module_loader.h"
#include "host/game_art.h"
#include "host/install_layout.h"

using engine::EventType;

namespace {

// The preloader: its animation calls back on frame 12; the bar display arms start on 126.
constexpr int kBarCallFrame = 12;
constexpr int kBarArmedFrame = 126;

engine::Clip* clipNamed(engine::Container& in, const char* name) {
    return dynamic_cast<engine::Clip*>(in.getChildByName(name));
}

}  // namespace

std::string MainClass::defaultModulePath() {
    namespace fs = std::filesystem;
    const std::string file = "libMossbury.so";
    fs::path beside = fs::path(engine::executableDir()) / file;
    std::error_code ec;
    if (fs::exists(beside, ec)) return beside.string();
    fs::path installed = fs::path(installedModuleDir()) / file;
    if (fs::exists(installed, ec)) return installed.string();
    return beside.string();
}

MainClass::MainClass(std::string modulePath)
    : Clip(engine::art().symbol("MainClass")), modulePath_(std::move(modulePath)) {
    listenToApp();
    checkOs();
    if (auto* bar = clipNamed(*this, "bar")) bar->addFrameScript(kBarCallFrame, [this](engine::Clip& c) {
        c.stop();
        playBar1();
    });
    if (auto* patch = getChildByName("blackpatch")) patch->visible = true;
}

MainClass::~MainClass() {
    *alive_ = false;
    if (auto* st = appEvents_.get())
        for (auto type : {EventType::KeyDown, EventType::Activate, EventType::Deactivate})
            st->removeEventListener(type, this);
}

void MainClass::listenToApp() {
    engine::Stage* st = engine::Stage::current();
    if (!st) return;
    appEvents_ = engine::WeakRef<engine::DisplayObject>(st);
    // Orientation changes are not reported on this platform; onOrientationChanging holds the rule.
    st->addEventListener(EventType::Activate, [this](engine::Event&) { handleActive(); }, this);
    st->addEventListener(EventType::Deactivate, [this](engine::Event&) { handleDeactive(); }, this);
    st->addEventListener(EventType::KeyDown, [this](engine::Event& e) { onBackPressed(e); }, this);
}

void MainClass::checkOs() {
    os = osSetup(osType, engine::services().osText());
    if (os.tickRate > 0)
        if (auto* st = engine::Stage::current()) st->setTickRate(os.tickRate);
    if (auto* text = dynamic_cast<engine::Text*>(getChildByName("gtext"))) text->setText(os.label);
    if (os.removesBlackpatch)
        if (auto* patch = getChildByName("blackpatch")) dropChild(patch);
}

void MainClass::playBar1() {
    auto* bar = clipNamed(*this, "bar");
    if (!bar) return;
    auto* inner = clipNamed(*bar, "bar");
    if (!inner) return;
    for (engine::Clip* c : {inner, clipNamed(*bar, "bar1")}) {
        if (!c) continue;
        if (c->totalFrames() >= kBarArmedFrame)
            c->addFrameScript(kBarArmedFrame, [this](engine::Clip& display) { armStart(display); });
        c->gotoAndPlay(2);
    }
}

void MainClass::armStart(engine::Clip& display) {
    auto* start = display.getChildByName("start2");
    if (!start) return;
    start->addEventListener(EventType::Click, [this](engine::Event&) { loadGameModule(); }, this);
    armed_ = true;
}

void MainClass::loadGameModule() {
    // One load at a time, and one game root for the run.
    if (loading_ || loadedObject) return;
    // The game binds its code to the levels' art as it starts: what is still being read is
    // waited for. Broken, it ends the app, which names it.
    if (std::string error; !finishReadArt(error)) return engine::services().exitApp();
    loading_ = true;
    loader = std::make_unique<ClassLoader>();
    loader->addEventListener(ClassLoader::CLASS_LOADED, [this] { classLoadedHandler(); });
    loader->addEventListener(ClassLoader::LOAD_ERROR, [this] { loadErrorHandler(); });
    loader->load(modulePath_);
    loading_ = false;
}

void MainClass::configureModule(const std::string& key, const std::string& value) {
    settings_.emplace_back(key, value);
}

void MainClass::fail(const std::string& message) {
    lastError_ = message;
    std::fprintf(stderr, "%s\n", message.c_str());
}

void MainClass::loadErrorHandler() {
    fail("Cannot load the specified file.");
    // The player's message stays the exact one; the reason, naming the file, is for whoever
    // reads the log.
    if (loader && !loader->detail().empty()) std::fprintf(stderr, "  (%s)\n", loader->detail().c_str());
}

void MainClass::classLoadedHandler() {
    if (auto* reg = loader->registry())
        for (auto& [key, value] : settings_) reg->configure(key, value);
    std::string error;
    auto made = loader->getClass(moduleName, error);
    auto* root = dynamic_cast<GameRoot*>(made.get());
    if (!root) return fail(made ? moduleName + " definition not found in " + loader->fileName() : error);
    lastError_.clear();
    loadedObject = addChild(std::move(made));
    setOSDefinitions();
    removePreloader();
    root->Main();
    GameState = "play";
}

void MainClass::removePreloader() {
    for (const char* name : {"mc2", "bar"})
        if (auto* o = getChildByName(name)) dropChild(o);
    if (auto* patch = getChildByName("blackpatch")) toTop(patch);
}

void MainClass::setOSDefinitions() {
    if (std::string code = portalOf(osType); !code.empty()) setPortal(code);
}

void MainClass::setPortal(const std::string& code) {
    if (auto* root = dynamic_cast<GameRoot*>(loadedObject)) root->setPortal(code);
}

void MainClass::closeGame(bool confirmed) {
    if (confirmed) return engine::services().exitApp();
    showModalExitQuestionDialog();
}

void MainClass::showModalExitQuestionDialog() {
    auto& services = engine::services();
    if (!services.hasDialog()) return;
    std::weak_ptr<bool> alive = alive_;
    services.askYesNo("Do you really want to exit?", "Yes or no?", "YES!", "NO!",
                      [this, alive](const std::string& pressed) {
                          if (alive.lock() && pressed == "YES!") closeGame(true);  // the host may be gone
                      });
}

void MainClass::callPause() {
    if (auto* root = dynamic_cast<GameRoot*>(loadedObject)) root->pauseGame();
}

void MainClass::onBackPressed(engine::Event& e) {
    if (e.key != engine::Key::Back) return;
    e.preventDefault();
    if (!loadedObject) closeGame();
}

void MainClass::handleActive() { engine::services().keepAwake(true); }

void MainClass::handleDeactive() { callPause(); }

bool MainClass::onOrientationChanging(Orientation current, Orientation after) const {
    auto* st = stage();
    int w = st ? st->width() : os.width, h = st ? st->height() : os.height;
    return orientationChangeAllowed(w, h, current, after);
}

GameProbe* MainClass::probe() const {
    auto* reg = registry();
    return reg && loadedObject ? reg->probe(*loadedObject) : nullptr;
}
