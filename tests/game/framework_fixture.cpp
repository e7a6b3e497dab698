/*
 * Puts a test level on a headless stage, plays it through pointer events and reads the outcome
 * from the scene and the recording output. SetUp must run first, then build, since the press and
 * lookup helpers use the level without checking it. Game state is static and outlives a test, so
 * it is reset before and after each one and between rebuilds. The art library is also shared and
 * is filled only once.
 */
#include "tests/game/framework_fixture.h"

#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "game/script_bindings.h"
#include "levels/framework/LevelTiming.h"

namespace {

// The game's art as the module loads it, and the test scene beside it, once a process.
void loadArt() {
    auto& art = engine::art();
    if (!art.has("LevelUpPopUp")) art.loadFolder(MOSSBURY_SOURCE_DIR "/art");
    if (!art.has("FrameworkTestScene"))
        art.loadFile(MOSSBURY_SOURCE_DIR "/tests/game/framework_test_level.json");
    bindGameScripts();
}

}  // namespace

void FrameworkLevel::SetUp() {
    Mossbury::resetSharedState();
    LevelTiming::timed = false;
    ASSERT_NO_THROW(loadArt());
    engine::setArtGapReporting(true);
    // Taken after loading, so that TearDown compares only gaps reported during the test itself.
    gapsBefore = engine::artGapCount();
}

void FrameworkLevel::TearDown() {
    // The test scene holds every object the framework looks for.
    EXPECT_EQ(engine::artGapCount(), gapsBefore) << "art gaps reported (see stderr)";
    LevelTiming::timed = false;
    // ownSounds dies with the fixture, so the static pointer must not go on pointing at it; a
    // controller that came with the root is not touched here.
    if (Mossbury::soundController == ownSounds.get()) Mossbury::soundController = nullptr;
    Mossbury::resetSharedState();
}

// An existing root is reused, and a new one brings its own sound controller through Main().
// Without a root the fixture supplies one and keeps it for later builds. The display tree owns the
// container and level; the fixture holds plain pointers.
void FrameworkLevel::build(const LevelParams& p, bool underRoot) {
    engine::Container* home = &app.stage();
    if (underRoot && root) {
        home = root;
    } else if (underRoot) {
        root = app.stage().add(std::make_unique<Mossbury>());
        root->Main();
        sounds = Mossbury::soundController;
        home = root;
    } else if (!ownSounds) {
        ownSounds = std::make_unique<SC>(MOSSBURY_SOURCE_DIR "/assets/sounds");
        sounds = ownSounds.get();
        Mossbury::soundController = sounds;
    }
    // As the container builds a level, with the test level in place of the current one.
    container = home->add(std::make_unique<Container_Mossbury>());
    level = container->add(std::make_unique<TestLevel_Mossbury>(p));
    container->step = level;
    level->gotoAndStop(1);
    level->init();
    container->addListeners();
}

void FrameworkLevel::rebuild(const LevelParams& p) {
    if (container) {
        container->removeListeners();
        if (auto* home = container->parent()) home->dropChild(container);
        container = nullptr;
        level = nullptr;
    }
    // The stage outlives the level, so an object still carried when the last case ended must be
    // let go here.
    app.stage().detachFromPointer();
    Mossbury::resetSharedState();
    build(p, root != nullptr);
}

void FrameworkLevel::untilCanAct(int max) {
    for (int i = 0; i < max; ++i) {
        if (clip("bubble").currentLabel() == "canAct") return;
        tick();
    }
    FAIL() << "the bubble never rested on canAct; wish " << level->wishOf();
}

void FrameworkLevel::press(const std::string& path) {
    auto* o = level->find(path);
    ASSERT_NE(o, nullptr) << path;
    engine::Rect b = o->boundsIn(nullptr);
    pressAt(b.x + b.w / 2, b.y + b.h / 2);
}

void FrameworkLevel::pressAt(double x, double y) {
    app.stage().pointerMove(x, y);
    app.stage().pointerDown(x, y);
    app.stage().pointerUp(x, y);
}

engine::Clip& FrameworkLevel::clip(const std::string& path) {
    auto* c = level->child<engine::Clip>(path);
    if (!c) {
        ADD_FAILURE() << "no clip " << path;
        static engine::Clip none;
        return none;
    }
    return *c;
}

std::string FrameworkLevel::textOf(const std::string& path) {
    auto* t = level->child<engine::Text>(path);
    return t ? t->text() : "<no text " + path + ">";
}

bool FrameworkLevel::sounding(int sound) {
    const std::string asset = sounds->sound(sound)->asset();
    for (auto& s : app.sound().sounding())
        if (s.asset == asset) return true;
    return false;
}

// The count carries on across rebuilds, so compare it with one taken earlier in the same case.
int FrameworkLevel::starts(int sound) {
    const std::string asset = sounds->sound(sound)->asset();
    int n = 0;
    for (auto& s : app.sound().starts()) n += s.asset == asset;
    return n;
}
