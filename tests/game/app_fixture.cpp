#include "tests/game/app_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "audio/sound_assets.h"
#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "game/Step_Mossbury.h"
#include "game/level_stand_in.h"
#include "game/script_bindings.h"

namespace fs = std::filesystem;

// Passes the stage's Deactivate event on to the app as a pause. The host itself is the owner key,
// which lets the destructor take off exactly this listener. Without a current stage nothing is
// registered.
TestHost::TestHost() {
    if (auto* st = engine::Stage::current())
        st->addEventListener(engine::EventType::Deactivate, [this](engine::Event&) {
            // root is filled in by start() after the host is built, so an event that comes earlier
            // has nothing to pause.
            if (root) root->pauseGame();
        }, this);
}

TestHost::~TestHost() {
    // The listener captures this, so it must be gone before the host is.
    if (auto* st = engine::Stage::current()) st->removeEventListener(engine::EventType::Deactivate, this);
}

// Buttons are 60 x 60 boxes around their origin; screens lay them out in a row.
const char* const kTestArt = R"JSON({
 "symbols": {
  "Box": {"mouseChildren": false, "button": true,
          "children": [{"draw": [{"rect": [-30, -30, 60, 60], "fill": "#C08040"}]}]},
  "Panel": {"children": [{"draw": [{"rect": [-200, -120, 400, 240], "fill": "#FFFFFF"}]},
                         {"name": "btnYes", "symbol": "Box", "x": -80},
                         {"name": "btnNo", "symbol": "Box", "x": 80}]},
  "SoundSymbol_Mossbury": {"frames": 2, "stops": [1, 2], "button": true, "children": [
     {"name": "s1", "symbol": "Box", "from": 1, "to": 1},
     {"name": "s2", "symbol": "Box", "from": 2, "to": 2}]},
  "SoundSymbol1_Mossbury": {"frames": 2, "stops": [1, 2], "button": true, "children": [
     {"name": "s1", "symbol": "Box", "from": 1, "to": 1, "x": 70},
     {"name": "s3", "symbol": "Box", "from": 1, "to": 1},
     {"name": "s2", "symbol": "Box", "from": 2, "to": 2, "x": 70},
     {"name": "s4", "symbol": "Box", "from": 2, "to": 2}]},
  "Baby": {"frames": 102, "stops": [1], "children": [{"draw": [{"ellipse": [0, 0, 40, 40], "fill": "#FFD0B0"}]}]},
  "MoreGames": {"frames": 2, "stops": [2], "mouseChildren": false, "children": [
     {"draw": [{"rect": [-30, -30, 60, 60], "fill": "#4080C0"}]}]},
  "TLLogo_Mossbury": {"stops": [1], "children": [{"name": "btnLogo", "symbol": "Box"}]},
  "Smiley": {"frames": 4, "stops": [1, 2, 3, 4]},
  "GameLink": {"stops": [1], "mouseChildren": false, "children": [
     {"draw": [{"rect": [-30, -30, 60, 60], "fill": "#40C080"}]}]},
  "LinkRow": {"children": [
     {"name": "gameLink1", "symbol": "GameLink", "x": -70},
     {"name": "gameLink2", "symbol": "GameLink"},
     {"name": "zippakid", "symbol": "Box", "x": 70}]},
  "Toggles": {"children": []},
  "Welcome_Mossbury": {"frames": 2, "stops": [1, 2], "children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#FFF4E0"}]},
     {"name": "BtnPlay", "symbol": "Box", "x": 100, "y": 100},
     {"name": "BtnInstruction", "symbol": "Box", "x": 200, "y": 100},
     {"name": "BtnCredit", "symbol": "Box", "x": 300, "y": 100},
     {"name": "btnClose", "symbol": "Box", "x": 400, "y": 100},
     {"name": "BtnMoreGame", "symbol": "MoreGames", "x": 500, "y": 100},
     {"name": "animBaby", "symbol": "Baby", "x": 600, "y": 300},
     {"name": "soundBn", "symbol": "SoundSymbol_Mossbury", "x": 100, "y": 400},
     {"name": "soundBnEffects", "symbol": "SoundSymbol1_Mossbury", "x": 200, "y": 400}]},
  "Tutorial_Mossbury": {"frames": 4, "stops": [1], "children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#E0F4FF"}]},
     {"name": "btnStart", "symbol": "Box", "x": 700, "y": 400},
     {"name": "circleLogo", "symbol": "TLLogo_Mossbury", "x": 700, "y": 100},
     {"name": "soundBn", "symbol": "SoundSymbol_Mossbury", "x": 100, "y": 400},
     {"name": "soundBnEffects", "symbol": "SoundSymbol1_Mossbury", "x": 200, "y": 400}]},
  "Instruction_Mossbury": {"children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#F0FFE0"}]},
     {"name": "BtnBack", "symbol": "Box", "x": 60, "y": 60},
     {"name": "soundBn", "symbol": "SoundSymbol_Mossbury", "x": 100, "y": 400},
     {"name": "soundBnEffects", "symbol": "SoundSymbol1_Mossbury", "x": 200, "y": 400}]},
  "Credit_Mossbury": {"children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#FFE0F0"}]},
     {"name": "BtnBack", "symbol": "Box", "x": 60, "y": 60},
     {"name": "ourURL", "symbol": "Box", "x": 400, "y": 200},
     {"name": "btnUrl", "symbol": "Box", "x": 500, "y": 200},
     {"name": "btnUrl1", "symbol": "Box", "x": 600, "y": 200},
     {"name": "soundBn", "symbol": "SoundSymbol_Mossbury", "x": 100, "y": 400},
     {"name": "soundBnEffects", "symbol": "SoundSymbol1_Mossbury", "x": 200, "y": 400}]},
  "YouWin_Mossbury": {"frames": 2, "stops": [1, 2], "children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#FFFFE0"}]},
     {"name": "finalScore", "text": "0", "x": 300, "y": 50, "style": {"size": 30, "width": 200}},
     {"name": "mySmiley", "symbol": "Smiley", "x": 400, "y": 200},
     {"name": "BtnPlayAgain", "symbol": "Box", "x": 300, "y": 350},
     {"name": "btnClose", "symbol": "Box", "x": 500, "y": 350},
     {"name": "BtnMoreGame", "symbol": "MoreGames", "x": 600, "y": 350},
     {"name": "imgLinks", "symbol": "LinkRow", "x": 400, "y": 430},
     {"name": "soundBn", "symbol": "SoundSymbol_Mossbury", "x": 100, "y": 420},
     {"name": "soundBnEffects", "symbol": "SoundSymbol1_Mossbury", "x": 200, "y": 420}]},
  "YouLose_Mossbury": {"frames": 2, "stops": [1, 2], "children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#E0E0FF"}]},
     {"name": "finalScore", "text": "0", "x": 300, "y": 50, "style": {"size": 30, "width": 200}},
     {"name": "mySmiley", "symbol": "Smiley", "x": 400, "y": 200},
     {"name": "BtnPlayAgain", "symbol": "Box", "x": 300, "y": 350},
     {"name": "btnClose", "symbol": "Box", "x": 500, "y": 350},
     {"name": "BtnMoreGame", "symbol": "MoreGames", "x": 600, "y": 350},
     {"name": "imgLinks", "symbol": "LinkRow", "x": 400, "y": 430},
     {"name": "soundBn", "symbol": "SoundSymbol_Mossbury", "x": 100, "y": 420},
     {"name": "soundBnEffects", "symbol": "SoundSymbol1_Mossbury", "x": 200, "y": 420}]},
  "PauseScreen_Mossbury": {"children": [
     {"name": "btnPlay", "symbol": "Box", "x": 350, "y": 240},
     {"name": "btnClose", "symbol": "Box", "x": 450, "y": 240},
     {"name": "circleLogo", "symbol": "TLLogo_Mossbury", "x": 700, "y": 60},
     {"name": "bighand", "symbol": "Box", "x": 100, "y": 100, "mouseEnabled": false}]},
  "ExitScreen_Mossbury": {"stops": [1], "children": [
     {"name": "blackPatch", "x": 400, "y": 240, "draw": [{"rect": [-400, -240, 800, 480], "fill": "#000000"}]},
     {"name": "exitpopup", "symbol": "Panel", "x": 400, "y": 265}]},
  "Wheel": {"frames": 8, "children": [{"draw": [{"rect": [-20, -20, 40, 40], "fill": "#C03030"}]}]},
  "Cart": {"frames": 8, "children": [{"name": "wheel", "symbol": "Wheel"}]},
  "Step1_Mossbury": {"frames": 3, "children": [
     {"draw": [{"rect": [0, 0, 800, 480], "fill": "#80C080"}]},
     {"name": "cart", "symbol": "Cart", "x": 400, "y": 240},
     {"name": "spinner", "symbol": "Wheel", "x": 100, "y": 240}]},
  "Step2_Mossbury": {"children": [{"draw": [{"rect": [0, 0, 800, 480], "fill": "#80A0C0"}]}]},
  "Step3_Mossbury": {"children": [{"draw": [{"rect": [0, 0, 800, 480], "fill": "#C0A080"}]}]},
  "Step4_Mossbury": {"children": [{"draw": [{"rect": [0, 0, 800, 480], "fill": "#C080A0"}]}]}
 }
})JSON";

// Builds a temporary asset folder on the first call and returns the same path afterwards; the
// static initialiser runs once per process, however many tests ask.
std::string testAssetRoot() {
    static const std::string root = [] {
        // The process id in the name keeps test programs that run side by side out of each other's
        // folders.
        fs::path dir = fs::temp_directory_path() / ("mossbury_app_test_" + std::to_string(getpid()));
        fs::create_directories(dir / "assets" / "sounds");
        fs::create_directories(dir / "links");
        // One short real sound under every name: the loader decodes what it is given.
        auto fake = [&](const char* asset) {
            // Overwriting matters when a folder with the same process id was left behind by an
            // earlier run: the copy would otherwise throw.
            fs::copy_file(fs::path(MOSSBURY_SOURCE_DIR) / "tests/sdl/fixtures/blip.ogg",
                          dir / "assets" / "sounds" / (std::string(asset) + ".ogg"), fs::copy_options::overwrite_existing);
        };
        // The names come from the app's own sound tables, so a sound added there gets its file
        // here without a change to this function.
        for (const auto& a : kMusicAssets) fake(a.asset);
        for (const auto& a : kSoundAssets) fake(a.asset);
        // Unlike the sounds, the links file is the project's real one.
        fs::copy_file(fs::path(MOSSBURY_SOURCE_DIR) / "links" / "links.json", dir / "links" / "links.json",
                      fs::copy_options::overwrite_existing);
        // atexit takes a plain function, so the handler cannot capture dir and needs a static
        // copy. It is constructed before the handler is registered, and so is destroyed after the
        // handler has run.
        static const fs::path made = dir;
        std::atexit([] {
            // With an error code, remove_all reports a failed clean-up instead of throwing, which
            // during exit would end the process.
            std::error_code ec;
            fs::remove_all(made, ec);
        });
        return dir.string();
    }();
    return root;
}

// Prepares what the app reads before any app object exists. The order counts: the art is loaded
// before the scripts are bound.
void AppTest::SetUp() {
    // The last argument replaces a value already set, so a developer's own asset folder is not
    // used by mistake.
    setenv("MOSSBURY_ASSETS", testAssetRoot().c_str(), 1);
    // The app keeps state that outlives its objects, so without this a test could see what the one
    // before it left.
    Mossbury::resetSharedState();
    engine::art().clear();
    engine::art().loadText(kTestArt, "test_art.json");
    for (const auto& e : bindGameScripts()) ADD_FAILURE() << e;
    // Plain levels of the test art: these tests are about the app, not the levels' play.
    for (int n = 1; n <= 4; ++n) {
        std::string symbol = "Step" + std::to_string(n) + "_Mossbury";
        // The factory runs later, when a level is wanted, so it captures the name by value; the
        // loop's string is gone by then. The symbol too is looked up at that moment, from the test
        // art, where Step1_Mossbury to Step4_Mossbury are defined.
        setLevelStandIn(n, [symbol] { return std::make_unique<Step_Mossbury>(engine::art().symbol(symbol)); });
    }
}

void AppTest::TearDown() {
    // The returned owner is discarded, which destroys the host and the app below it while the
    // stage still exists; the host's destructor can then take off its listener. A test that never
    // called start has no host.
    if (host) app.stage().removeChild(host);
    // Objects the app dropped are not freed by removing the host, so they are freed here, before
    // the art is cleared.
    engine::freeDroppedObjects();
    for (int n = 1; n <= 4; ++n) setLevelStandIn(n, nullptr);
    engine::art().clear();
    unsetenv("MOSSBURY_ASSETS");
}

void AppTest::start() {
    // The stage owns the host and the host owns the app; the fixture's two pointers merely borrow
    // them.
    host = app.stage().add(std::make_unique<TestHost>());
    root = host->add(std::make_unique<Mossbury>());
    // Set before Main runs, so that a Deactivate event during start-up already reaches the app.
    host->root = root;
    root->Main();
}

// Finds an object by a path that starts inside a screen, without the screen's own name:
// "exitpopup.btnYes" is found in whichever screen holds it. If two screens match, the one in front
// wins. Returns null when nothing matches, and needs start() to have set root.
engine::DisplayObject* AppTest::find(const std::string& dottedPath) {
    // Topmost first, like a finger: overlays before the screens beneath.
    for (int i = root->numChildren() - 1; i >= 0; --i) {
        auto* c = root->childAt(i)->asContainer();
        if (!c) continue;
        // The screen itself is tried before the containers inside it, so a direct match wins over
        // one a level deeper.
        if (auto* o = c->find(dottedPath)) return o;
        // A level sits one step deeper, inside its container.
        for (int j = 0; j < c->numChildren(); ++j)
            if (auto* inner = c->childAt(j)->asContainer())
                if (auto* o = inner->find(dottedPath)) return o;
    }
    return nullptr;
}

// Null means either that nothing was found or that the object is not a clip; use find to tell the
// two apart.
engine::Clip* AppTest::clip(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    return o ? o->asClip() : nullptr;
}

// Sends the pointer down without letting go, for tests of what happens on the press itself.
void AppTest::press(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    // In a helper, ASSERT leaves just the helper; the calling test goes on with the failure
    // recorded.
    ASSERT_NE(o, nullptr) << "nothing shown at " << dottedPath;
    // Aims at the object's origin. The test buttons are boxes from -30 to 30 around it, so the
    // point falls in their middle; art drawn away from its origin would be missed. The stage gets
    // plain coordinates, so something lying on top receives the press instead.
    auto p = o->localToGlobal({0, 0});
    app.stage().pointerDown(p.x, p.y);
}

// A press and release at one point, sent through the stage as real input would be, so overlays and
// disabled objects have their effect.
void AppTest::click(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    ASSERT_NE(o, nullptr) << "nothing shown at " << dottedPath;
    // Worked out once, before the press: the press may move or free the object, and o is not
    // touched after it.
    auto p = o->localToGlobal({0, 0});
    app.stage().pointerDown(p.x, p.y);
    app.stage().pointerUp(p.x, p.y);
}

bool AppTest::sounding(int id) { return sc().sound(id)->sounding(); }
// Gives 0 for a silent sound without asking for its channel, so the channel is used only while the
// sound is playing. A result of 0 can therefore mean silence or a volume turned down to nothing;
// sounding() tells them apart.
double AppTest::loudness(int id) { return sounding(id) ? sc().sound(id)->channel()->volume() : 0; }
bool AppTest::musicSounding(int id) { return sc().music(id)->sounding(); }
// Follows the same rule for music, whose ids are looked up separately from those of the sounds.
double AppTest::musicLoudness(int id) { return musicSounding(id) ? sc().music(id)->channel()->volume() : 0; }
