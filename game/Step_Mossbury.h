#pragma once
#include <memory>
#include <string>
#include <vector>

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

    // QA hooks for the headless driver (never used by the game itself).
    // A field of the level by its name, printed as text; false if the level has none.
    virtual bool probeField(const std::string&, std::string&) { return false; }
    // One decision of the level's bot; false once the level-up pop-up is up (or no bot).
    virtual bool autoplayStep() { return false; }
    // The level's own rules, checked after every event of random play: one line for each
    // that is broken now, "name: what is wrong"; empty while all hold.
    virtual std::vector<std::string> brokenInvariants() { return {}; }
};
