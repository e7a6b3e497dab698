#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/clip_def.h"

// Game code run by an art symbol's frame. The symbol is found by name, or as the symbol of
// an instance placed in another symbol (the art names those instances, not their symbols).
// The frame is a label and an offset from it where the art labels the place, else a number.
struct ScriptBinding {
    std::string symbol;            // a symbol name, or the holder of `instance`
    std::string instance;          // "" : `symbol` itself
    int frame = 1;                 // the frame; with a label, the offset from the label's frame
    engine::FrameScript script;
    std::string label = {};        // "" : `frame` is a frame number
};

// Binds a list of scripts into the loaded art, once for each loaded definition of their
// symbols: art loaded again is bound again, art already bound is left alone. The one way
// the game and its levels bind frame scripts.
class ScriptBinder {
public:
    explicit ScriptBinder(std::function<std::vector<ScriptBinding>()> list) : list_(std::move(list)) {}
    // What could not be bound, one line each.
    std::vector<std::string> bind();

private:
    std::function<std::vector<ScriptBinding>()> list_;
    // Which loaded definition each binding (by its place in the list) went into, by symbol.
    std::map<std::pair<size_t, std::string>, std::weak_ptr<const engine::ClipDef>> bound_;
};

// A script that calls into the level of type L found up the clip's parent chain; nothing
// while the clip is in no such level (the scene still being built, or another screen).
template <class L>
engine::FrameScript inLevel(std::function<void(L&, engine::Clip&)> run) {
    return [run = std::move(run)](engine::Clip& c) {
        for (engine::Container* p = c.parent(); p; p = p->parent())
            if (auto* level = dynamic_cast<L*>(p)) return run(*level, c);
    };
}

// The bindings of each part of the game.
std::vector<ScriptBinding> screenScripts();
std::vector<ScriptBinding> toggleScripts();
std::vector<ScriptBinding> linkButtonScripts();

// Binds every script of the game's screens, toggles and link buttons.
std::vector<std::string> bindGameScripts();
