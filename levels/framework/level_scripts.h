#pragma once
// Game code bound to the frames of a level's art, for one level class: each script finds its
// level up the clip's parent chain, so every instance of the symbol runs it in the level
// that shows it. Art loaded again is bound again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/display/clip.h"

template <class L>
struct LevelScript {
    std::string symbol;
    int frame;
    std::function<void(L&, engine::Clip&)> run;
};

template <class L>
L* levelOf(engine::Clip& c) {
    for (engine::Container* p = c.parent(); p; p = p->parent())
        if (auto* level = dynamic_cast<L*>(p)) return level;
    return nullptr;
}

// Binds every script into the loaded art, once per loaded symbol; returns what could not be
// bound, one line each.
template <class L>
std::vector<std::string> bindLevelScripts(const std::vector<LevelScript<L>>& scripts) {
    // Which loaded definition each script went into.
    static std::map<size_t, std::weak_ptr<const engine::ClipDef>> bound;
    std::vector<std::string> errors;
    for (size_t i = 0; i < scripts.size(); ++i) {
        const LevelScript<L>& s = scripts[i];
        auto def = engine::art().symbol(s.symbol);
        if (def && bound[i].lock() == def) continue;
        auto run = s.run;
        std::string e = engine::art().bindScript(s.symbol, s.frame, [run](engine::Clip& c) {
            if (L* level = levelOf<L>(c)) run(*level, c);
        });
        if (!e.empty()) errors.push_back(e);
        else bound[i] = def;
    }
    return errors;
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
