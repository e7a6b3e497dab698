#include "tests/game/level_fixture.h"

#include <cmath>
#include <cstdio>

#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "game/Container_Mossbury.h"
#include "game/script_bindings.h"
#include "levels/framework/LevelTiming.h"

void LevelFixture::SetUp() {
    Mossbury::resetSharedState();
    LevelTiming::timed = false;
    auto& art = engine::art();
    // Other suites of this binary load their own small art; the levels need the shipped one.
    if (!art.has("Step1_Mossbury") || !art.has("Step2_Mossbury") || !art.has("Welcome_Mossbury")) {
        art.clear();
        ASSERT_NO_THROW(art.loadFolder(MOSSBURY_SOURCE_DIR "/art"));
    }
    for (const auto& e : bindGameScripts()) ADD_FAILURE() << e;
    root = app.stage().add(std::make_unique<Mossbury>());
    root->Main();
    tick();
}

void LevelFixture::TearDown() {
    app.stage().detachFromPointer();
    if (root) app.stage().dropChild(root);
    engine::freeDroppedObjects();
    Mossbury::resetSharedState();
}

void LevelFixture::openTutorial() {
    press("BtnPlay");
    for (int i = 0; i < 200 && root->shownScreen() != "tutorial"; ++i) tick();
    ASSERT_EQ(root->shownScreen(), "tutorial");
}

void LevelFixture::startLevel(int currentLevel) {
    Mossbury::currentLevel = currentLevel;
    openTutorial();
    tick(30);
    press("btnStart");
    for (int i = 0; i < 200 && !shownLevel(); ++i) tick();
    ASSERT_NE(shownLevel(), nullptr) << "btnStart did not start level " << currentLevel;
}

Level_Mossbury* LevelFixture::shownLevel() const {
    auto* c = root ? root->levelContainer() : nullptr;
    return c ? dynamic_cast<Level_Mossbury*>(c->step) : nullptr;
}

bool LevelFixture::playUntil(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        // Once the bot has nothing more to do, time alone goes on (the pop-up's entrance).
        if (shownLevel()) shownLevel()->autoplayStep();
        tick();
    }
    return done();
}

namespace {

// In the level being played (whichever it is, a page of its own too), else on the root's pages.
engine::DisplayObject* shown(Mossbury* root, const std::string& path) {
    auto* c = root->levelContainer();
    Step_Mossbury* level = c ? c->step : nullptr;
    if (level)
        if (auto* o = level->find(path)) return o;
    for (int i = root->numChildren() - 1; i >= 0; --i) {
        auto* c = root->childAt(i)->asContainer();
        if (!c) continue;
        if (auto* o = c->find(path)) return o;
    }
    return nullptr;
}

}  // namespace

// A point where a press reaches the object itself, nearest its centre; else the first point
// on its shape (drop targets that take no presses are hit-tested, not picked); else its
// centre.
bool LevelFixture::pointOn(const std::string& path, double& x, double& y) {
    engine::DisplayObject* o = shown(root, path);
    if (!o) return false;
    engine::Rect b = o->boundsIn(nullptr);
    x = b.x + b.w / 2, y = b.y + b.h / 2;
    double bestDist = 1e9;
    bool found = false;
    for (int i = 0; i <= 12; ++i)
        for (int j = 0; j <= 12; ++j) {
            double px = b.x + b.w * i / 12, py = b.y + b.h * j / 12;
            double d = std::hypot(px - b.x - b.w / 2, py - b.y - b.h / 2);
            if (d < bestDist && app.stage().pick(px, py) == o) x = px, y = py, bestDist = d, found = true;
        }
    for (int i = 0; i <= 12 && !found; ++i)
        for (int j = 0; j <= 12 && !found; ++j) {
            double px = b.x + b.w * i / 12, py = b.y + b.h * j / 12;
            if (o->hitTestPoint(px, py, true)) x = px, y = py, found = true;
        }
    return true;
}

void LevelFixture::press(const std::string& path) {
    double x = 0, y = 0;
    if (path[0] == '@') std::sscanf(path.c_str(), "@%lf,%lf", &x, &y);
    else ASSERT_TRUE(pointOn(path, x, y)) << "nothing shown at " << path;
    pressAt(x, y);
}

void LevelFixture::pressAt(double x, double y) {
    app.stage().pointerMove(x, y);
    app.stage().pointerDown(x, y);
    app.stage().pointerUp(x, y);
}

void LevelFixture::moveOver(const std::string& path) {
    double x = 0, y = 0;
    ASSERT_TRUE(pointOn(path, x, y)) << "nothing shown at " << path;
    app.stage().pointerMove(x, y);
}

engine::Clip& LevelFixture::clip(const std::string& path) {
    engine::DisplayObject* o = root ? shown(root, path) : nullptr;
    if (!o || !o->asClip()) {
        ADD_FAILURE() << "no clip " << path;
        static engine::Clip none;
        return none;
    }
    return *o->asClip();
}

std::string LevelFixture::textOf(const std::string& path) {
    auto* t = dynamic_cast<engine::Text*>(root ? shown(root, path) : nullptr);
    return t ? t->text() : "<no text " + path + ">";
}

std::string LevelFixture::field(const std::string& name) {
    std::string v = "<no field " + name + ">";
    if (auto* l = shownLevel()) l->probeField(name, v);
    return v;
}

bool LevelFixture::sounding(int sound) { return Mossbury::soundController->sound(sound)->sounding(); }
