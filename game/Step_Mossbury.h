#pragma once
#include <memory>

#include "engine/display/clip.h"

// The level base: the container builds a level, shows it on its frame 1 and calls init;
// then it passes every press, move and tick on to it.
class Step_Mossbury : public engine::Clip {
public:
    Step_Mossbury() = default;
    explicit Step_Mossbury(std::shared_ptr<const engine::ClipDef> def) : Clip(std::move(def)) {}

    virtual void init() {}
    virtual void onDown(engine::Event&) {}
    virtual void onMove(engine::Event&) {}
    virtual void onEnter(engine::Event&) {}
};
