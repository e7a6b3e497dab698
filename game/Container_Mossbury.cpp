#include "game/Container_Mossbury.h"

#include "game/Mossbury.h"
#include "game/Step_Mossbury.h"
#include "game/level_factory.h"
#include "game/level_stand_in.h"

using engine::EventType;

Container_Mossbury::Container_Mossbury() = default;

Container_Mossbury::~Container_Mossbury() = default;

void Container_Mossbury::init() {
    auto level = makeStandInLevel(Mossbury::currentLevel);
    if (!level) level = makeLevel(Mossbury::currentLevel);
    if (level) {
        step = add(std::move(level));
        step->gotoAndStop(1);
        step->init();
    }
    addListeners();
}

void Container_Mossbury::addListeners() {
    addEventListener(EventType::Press, [this](engine::Event& e) { onDown(e); }, this);
    addEventListener(EventType::Enter, [this](engine::Event& e) { onEnter(e); }, this);
    addEventListener(EventType::Move, [this](engine::Event& e) { onMove(e); }, this);
}

void Container_Mossbury::removeListeners() {
    removeEventListener(EventType::Press, this);
    removeEventListener(EventType::Enter, this);
    removeEventListener(EventType::Move, this);
    if (!step) return;
    stopAll(*step);
    while (step->numChildren() > 0) engine::dropLater(step->removeChildAt(0));
    dropChild(step);
    step = nullptr;
}

void Container_Mossbury::onDown(engine::Event& e) {
    if (step) step->onDown(e);
}

void Container_Mossbury::onMove(engine::Event& e) {
    if (step) step->onMove(e);
}

void Container_Mossbury::onEnter(engine::Event& e) {
    if (step) step->onEnter(e);
}

void stopAll(engine::DisplayObject& content) {
    if (auto* clip = content.asClip()) clip->stop();
    auto* box = content.asContainer();
    if (!box) return;
    const int count = box->numChildren();
    for (int i = 0; i < count && i < box->numChildren(); ++i) {
        engine::DisplayObject* child = box->childAt(i);
        auto* holder = child ? child->asContainer() : nullptr;
        if (!holder) continue;
        if (holder->numChildren() > 0) stopAll(*child);
        else if (auto* clip = child->asClip()) clip->stop();
    }
}
