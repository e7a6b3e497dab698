/*
 * Attaches game functions to frames of loaded art. Each binding is resolved to symbol names, and
 * its script goes into a symbol's current definition unless that same definition already has it.
 * Errors are collected while the rest of the list carries on. The game's lists are joined in a
 * fixed order and go through one lasting binder, because a binding is remembered by its position.
 */
#include "game/script_bindings.h"

#include <algorithm>

#include "engine/art/art_library.h"

namespace {

// The symbols of the instances named `instance` anywhere in `holder`'s timeline.
std::vector<std::string> symbolsOf(const ScriptBinding& b, std::string& error) {
    if (b.instance.empty()) return {b.symbol};
    auto holder = engine::art().symbol(b.symbol);
    if (!holder) {
        error = "no symbol \"" + b.symbol + "\" (looking for its instance \"" + b.instance + "\")";
        return {};
    }
    std::vector<std::string> names;
    // Several instances may share one symbol; its name is kept once, so the script is not bound to
    // it twice.
    for (const auto& child : holder->children)
        if (child.name == b.instance && child.symbol &&
            std::find(names.begin(), names.end(), child.symbol->name) == names.end())
            names.push_back(child.symbol->name);
    if (names.empty()) error = "symbol \"" + b.symbol + "\" has no clip instance \"" + b.instance + "\"";
    return names;
}

}  // namespace

std::vector<std::string> ScriptBinder::bind(const std::vector<ScriptBinding>& all) {
    std::vector<std::string> errors;
    for (size_t i = 0; i < all.size(); ++i) {
        const ScriptBinding& b = all[i];
        std::string error;
        for (const auto& name : symbolsOf(b, error)) {
            auto def = engine::art().symbol(name);
            // The position is part of the key, so two scripts on one symbol are tracked apart.
            auto& was = bound_[{i, name}];
            // An unloaded definition locks to null and cannot match a loaded one, so reloaded art
            // is bound again.
            if (def && was.lock() == def) continue;
            std::string e = b.label.empty() ? engine::art().bindScript(name, b.frame, b.script)
                                            : engine::art().bindScript(name, b.label, b.frame, b.script);
            // Only a success is remembered; a failed binding is tried again on the next call.
            if (!e.empty()) errors.push_back(e);
            else was = def;
        }
        if (!error.empty()) errors.push_back("bindScript: " + error);
    }
    return errors;
}

std::vector<std::string> bindGameScripts() {
    static ScriptBinder game;
    std::vector<ScriptBinding> all;
    for (auto part : {screenScripts, toggleScripts, linkButtonScripts, voiceScripts})
        for (auto& b : part()) all.push_back(std::move(b));
    return game.bind(all);
}
