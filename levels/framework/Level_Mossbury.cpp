#include "levels/framework/Level_Mossbury.h"

#include <algorithm>

#include "engine/art/art_library.h"
#include "game/Mossbury.h"
#include "levels/framework/LevelTiming.h"

Level_Mossbury::Level_Mossbury(const std::string& sceneSymbol, const LevelParams& p)
    : Step_Mossbury(engine::art().symbol(sceneSymbol)), params(p) {
    if (!engine::art().has(sceneSymbol)) engine::reportArtGap("no scene symbol " + sceneSymbol);
    name = sceneSymbol;
    // The framework's part of setScreen: the allowance, shown once.
    levelTime = LevelTiming::clock > 0 ? std::min(params.levelTime, LevelTiming::clock) : params.levelTime;
    getGameTime(levelTime);
    exposeFrameworkFields();
    invariants.push_back({"barWithinItsFrames", [this]() -> std::string {
        if (!has("gameBar")) return "";
        engine::Clip& bar = clip("gameBar");
        int f = bar.currentFrame();
        if (f >= 1 && f <= kFullBar && bar.totalFrames() == kFullBar) return "";
        return "the happiness bar is on frame " + std::to_string(f) + " of " + std::to_string(bar.totalFrames()) +
               " (it runs 1.." + std::to_string(kFullBar) + ")";
    }});
    invariants.push_back({"scoreNeverFalls", [this, last = 0]() mutable -> std::string {
        int before = last;
        last = gameScore;
        if (gameScore >= before) return "";
        return "the score fell from " + std::to_string(before) + " to " + std::to_string(gameScore);
    }});
}

Level_Mossbury::~Level_Mossbury() = default;

std::string Level_Mossbury::withScripts(const std::string& sceneSymbol, std::vector<std::string> (*bind)()) {
    for (const auto& e : bind()) engine::reportArtGap(sceneSymbol + ": " + e);
    return sceneSymbol;
}

void Level_Mossbury::init() {
    Mossbury::isLevelUp = false;
    if (!Mossbury::isOutGoingLinks && has("circleLogo")) obj("circleLogo").visible = false;

    // Created once, on a placeholder: start and end 0, not playing. Each snap-back
    // retargets them at the carried double.
    auto setX = [this](double v) { if (auto* d = tweenTarget_.get()) d->x = v; };
    auto setY = [this](double v) { if (auto* d = tweenTarget_.get()) d->y = v; };
    t1 = std::make_unique<engine::Tween>(setX, engine::Easing::RegularEaseOut, 0, 0, 0.4);
    t2 = std::make_unique<engine::Tween>(setY, engine::Easing::RegularEaseOut, 0, 0, 0.4);
    t1->onFinish = [this] { onMotionFinish(); };

    for (auto& h : hitAreas) sensitive(h, false);
    // The hint hand and the hand cursor point at things; they must never take the press
    // meant for what they point at.
    for (auto* pointer : {"hand1", "bigHand"}) {
        if (!has(pointer)) continue;
        obj(pointer).mouseEnabled = false;
        if (auto* c = obj(pointer).asContainer()) c->mouseChildren = false;
    }
    bindSceneScripts();
    canShow = true;
}

void Level_Mossbury::bindSceneScripts() {
    engine::WeakRef<Level_Mossbury> self(this);
    for (size_t i = 0; i < wishChannels.size(); ++i) {
        if (!has(wishChannels[i].bubble)) continue;
        engine::Clip& bubble = clip(wishChannels[i].bubble);
        int canAct = bubble.def().frameOfLabel("canAct");
        if (canAct == 0) {
            engine::reportArtGap(bubble.name + ": no frame labelled \"canAct\"");
            continue;
        }
        bubble.addFrameScript(canAct, [self, i](engine::Clip&) {
            if (auto* level = self.get())
                if (i < level->wishChannels.size() && level->wishChannels[i].hint)
                    level->wishChannels[i].hint();
        });
    }

    if (!has("levelUp")) return;
    engine::Clip& popUp = clip("levelUp");
    // At rest the pop-up lets presses through to its buttons only; once its entrance has
    // ended it takes them itself.
    auto atRest = [self](engine::Clip& c) {
        c.mouseEnabled = false;
        c.mouseChildren = true;
        if (auto* level = self.get()) level->showMouse();
    };
    popUp.addFrameScript(1, atRest);
    atRest(popUp);  // its frame 1 was entered before the level could listen
    int middle = popUp.def().frameOfLabel("middle");
    if (middle == 0) {
        engine::reportArtGap("levelUp: no frame labelled \"middle\"");
        return;
    }
    popUp.addFrameScript(middle, [self](engine::Clip& c) {
        c.mouseEnabled = true;
        if (auto* level = self.get()) level->showMouse();
    });
}
