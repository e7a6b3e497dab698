#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display/clip_def.h"

// Game code run by an art symbol's frame. The symbol is found by name, or as the symbol of
// an instance placed in another symbol (the art names those instances, not their symbols).
struct ScriptBinding {
    std::string symbol;            // a symbol name, or the holder of `instance`
    std::string instance;          // "" : `symbol` itself
    int frame = 1;
    engine::FrameScript script;
};

// The bindings of each part of the game.
std::vector<ScriptBinding> screenScripts();
std::vector<ScriptBinding> toggleScripts();
std::vector<ScriptBinding> linkButtonScripts();

// Binds every script of the game into the loaded art, once for each loaded symbol (art
// loaded again is bound again). Returns what could not be bound, one line each.
std::vector<std::string> bindGameScripts();
