#include "tests/game/level1_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "game/Container_Mossbury.h"
#include "game/script_bindings.h"
#include "levels/framework/LevelTiming.h"

void Level1Test::SetUp() {
    Mossbury::resetSharedState();
    LevelTiming::timed = false;
    auto& art = engine::art();
    // Other suites of this binary load their own small art; the level needs the shipped one.
    if (!art.has("L1Baby1") || !art.has("Welcome_Mossbury")) {
        art.clear();
        ASSERT_NO_THROW(art.loadFolder(MOSSBURY_SOURCE_DIR "/art"));
    }
    for (const auto& e : bindGameScripts()) ADD_FAILURE() << e;
    root = app.stage().add(std::make_unique<Mossbury>());
    root->Main();
    tick();
}

void Level1Test::TearDown() {
    app.stage().detachFromPointer();
    if (root) app.stage().dropChild(root);
    engine::freeDroppedObjects();
    Mossbury::resetSharedState();
}

void Level1Test::openTutorial() {
    press("BtnPlay");
    for (int i = 0; i < 200 && root->shownScreen() != "tutorial"; ++i) tick();
    ASSERT_EQ(root->shownScreen(), "tutorial");
}

void Level1Test::startLevel() {
    openTutorial();
    tick(30);
    press("btnStart");
    for (int i = 0; i < 200 && !level(); ++i) tick();
    ASSERT_NE(level(), nullptr) << "btnStart did not start level 1";
}

Step1_Mossbury* Level1Test::level() const {
    auto* c = root ? root->levelContainer() : nullptr;
    return c ? dynamic_cast<Step1_Mossbury*>(c->step) : nullptr;
}

bool Level1Test::playUntil(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        // Once the bot has nothing more to do, time alone goes on (the pop-up's entrance).
        if (level()) level()->autoplayStep();
        tick();
    }
    return done();
}

bool Level1Test::playToWish(const std::string& wish, int max) {
    return playUntil([&] { return level() && level()->wishOf() == wish; }, max);
}

bool Level1Test::untilCanAct(int max) {
    for (int i = 0; i < max; ++i) {
        if (clip("bubble").currentLabel() == "canAct") return true;
        tick();
    }
    return false;
}

namespace {

// In the level being played (whichever it is), else on the root's pages.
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

void Level1Test::press(const std::string& path) {
    if (path[0] == '@') {
        double x = 0, y = 0;
        std::sscanf(path.c_str(), "@%lf,%lf", &x, &y);
        pressAt(x, y);
        return;
    }
    engine::DisplayObject* o = shown(root, path);
    ASSERT_NE(o, nullptr) << "nothing shown at " << path;
    engine::Rect b = o->boundsIn(nullptr);
    engine::Point best{b.x + b.w / 2, b.y + b.h / 2};
    bool found = false;
    double bestDist = 1e9;
    for (int i = 0; i <= 12; ++i)
        for (int j = 0; j <= 12; ++j) {
            double x = b.x + b.w * i / 12, y = b.y + b.h * j / 12;
            double d = std::hypot(x - b.x - b.w / 2, y - b.y - b.h / 2);
            if (d < bestDist && app.stage().pick(x, y) == o) {
                best = {x, y};
                bestDist = d;
                found = true;
            }
        }
    if (!found)
        for (int i = 0; i <= 12 && !found; ++i)
            for (int j = 0; j <= 12 && !found; ++j) {
                double x = b.x + b.w * i / 12, y = b.y + b.h * j / 12;
                if (o->hitTestPoint(x, y, true)) best = {x, y}, found = true;
            }
    pressAt(best.x, best.y);
}

void Level1Test::pressAt(double x, double y) {
    app.stage().pointerMove(x, y);
    app.stage().pointerDown(x, y);
    app.stage().pointerUp(x, y);
}

engine::Clip& Level1Test::clip(const std::string& path) {
    engine::DisplayObject* o = root ? shown(root, path) : nullptr;
    if (!o || !o->asClip()) {
        ADD_FAILURE() << "no clip " << path;
        static engine::Clip none;
        return none;
    }
    return *o->asClip();
}

std::string Level1Test::textOf(const std::string& path) {
    auto* t = dynamic_cast<engine::Text*>(root ? shown(root, path) : nullptr);
    return t ? t->text() : "<no text " + path + ">";
}

bool Level1Test::sounding(int sound) { return Mossbury::soundController->sound(sound)->sounding(); }
