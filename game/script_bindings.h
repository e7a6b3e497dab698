#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Binds one list of scripts (always the same list, in the same order) into the loaded
// art, once for each loaded definition of their symbols: art loaded again is bound again,
// art already bound is left alone. The one way the game and its levels bind frame scripts.
class ScriptBinder {
public:
    // What could not be bound, one line each.
    std::vector<std::string> bind(const std::vector<ScriptBinding>& list);

private:
    // Which loaded definition each binding (by its place in the list) went into, by symbol.
    std::map<std::pair<size_t, std::string>, std::weak_ptr<const engine::ClipDef>> bound_;
};

// The bindings of each part of the game.
std::vector<ScriptBinding> screenScripts();
std::vector<ScriptBinding> toggleScripts();
std::vector<ScriptBinding> linkButtonScripts();
std::vector<ScriptBinding> voiceScripts();  // each spoken line's text animation starts its voice

// Binds every script of the game's screens, toggles and link buttons.
std::vector<std::string> bindGameScripts();
