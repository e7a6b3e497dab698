#pragma once
// Game code bound to the frames of a level's art, for one level class: each script finds its
// level up the clip's parent chain, so every instance of the symbol runs it in the level
// that shows it. Bound by the game's one binder (game/script_bindings.h): art loaded again
// is bound again.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "game/script_bindings.h"

template <class L>
struct LevelScript {
    std::string symbol;
    int frame;                     // the frame; with a label, the offset from the label's frame
    std::function<void(L&, engine::Clip&)> run;
    std::string label = {};        // "" : `frame` is a frame number
};

template <class L>
L* levelOf(engine::Clip& c) {
    for (engine::Container* p = c.parent(); p; p = p->parent())
        if (auto* level = dynamic_cast<L*>(p)) return level;
    return nullptr;
}

// Binds every script into the loaded art, once per loaded symbol; returns what could not be
// bound, one line each. A level binds one table, always the same.
template <class L>
std::vector<std::string> bindLevelScripts(const std::vector<LevelScript<L>>& scripts) {
    static ScriptBinder binder;
    std::vector<ScriptBinding> bindings;
    for (const LevelScript<L>& s : scripts) {
        auto run = s.run;
        bindings.push_back({s.symbol, "", s.frame,
                            [run](engine::Clip& c) {
                                if (L* level = levelOf<L>(c)) run(*level, c);
                            },
                            s.label});
    }
    return binder.bind(bindings);
}

// The common steps of a script: an effect by key, a sound stopped, a callback.
template <class L>
auto playsEffect(const char* key) {
    return [key](L& l, engine::Clip&) { l.playEffects(key); };
}
template <class L>
auto stopsSound(int sound) {
    return [sound](L& l, engine::Clip&) { l.stopSound(sound); };
}
template <class L>
auto callsBack(void (L::*callback)()) {
    return [callback](L& l, engine::Clip&) { (l.*callback)(); };
}
