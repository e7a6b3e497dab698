// Where Level 3's clips call back: symbol, frame, and what happens there.
#include <cctype>
#include <memory>
#include <set>

#include "audio/SoundController_Mossbury.h"
#include "engine/art/art_library.h"
#include "game/script_bindings.h"
#include "levels/level3/Step3_Mossbury.h"
#include "levels/level3/level3_scripts.h"

using SC = SoundController_Mossbury;
using L = Step3_Mossbury;
using C = engine::Clip;

namespace {

constexpr int kLast = 0;
constexpr int kBeforeLast = -1;

using Run = std::function<void(L*, C&)>;

// A script that tells the level something: it waits for the level to exist.
template <class F>
Run level(F f) {
    return [f](L* l, C& c) {
        if (l) f(*l, c);
    };
}
// A script of the clip alone runs also while the scene is being built.
template <class F>
Run clipOnly(F f) {
    return [f](L*, C& c) { f(c); };
}

Run effect(const char* key) {
    return level([key](L& l, C&) { l.playEffects(key); });
}
Run stops(int sound) {
    return level([sound](L& l, C&) { l.stopSound(sound); });
}
// An animation that reports its end stops there.
Run calls(void (L::*callback)()) {
    return level([callback](L& l, C& c) {
        c.stop();
        (l.*callback)();
    });
}
Run shows(const char* prop) {
    return level([prop](L& l, C&) { l.obj(prop).visible = true; });
}
Run jumpsTo(const char* label) {
    return clipOnly([label](C& c) { c.gotoAndPlay(label); });
}
Run halts() {
    return clipOnly([](C& c) { c.stop(); });
}

L* levelOf(C& c) {
    for (engine::Container* p = c.parent(); p; p = p->parent())
        if (auto* level = dynamic_cast<L*>(p)) return level;
    return nullptr;
}

// Wren's lines: each text waits on its frame 1 until her bubble plays it, types silently
// (one line is called out), and closes her bubble on its last frame.
void wrenLine(std::vector<Level3Script>& s, const std::string& text, const char* start) {
    s.push_back({text, 1, halts()});
    s.push_back({text, 2, effect(start)});
    s.push_back({text, kBeforeLast, stops(SC::SOUND_TYPE)});
    s.push_back({text, kLast, calls(&L::dialougeDone)});
}

// The symbol that plays at `where` in the scene (see Level3Script), or null.
std::shared_ptr<const engine::ClipDef> symbolAt(const std::string& where) {
    const size_t at = where.find('@');
    auto def = engine::art().symbol("Step3_Mossbury");
    std::string path = where.substr(0, at);
    for (size_t start = 0; def && start <= path.size();) {
        size_t dot = path.find('.', start);
        std::string name = path.substr(start, dot - start);
        std::shared_ptr<const engine::ClipDef> next;
        for (const auto& child : def->children)
            if (child.name == name && child.symbol) {
                next = child.symbol;
                break;
            }
        def = next;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (!def || at == std::string::npos) return def;
    const std::string mark = where.substr(at + 1);
    int frame = def->frameOfLabel(mark);
    if (!frame && !mark.empty() && std::isdigit(static_cast<unsigned char>(mark[0]))) frame = std::stoi(mark);
    // The animation on that frame: the longest clip placed there alone, else over it.
    std::shared_ptr<const engine::ClipDef> found;
    for (bool alone : {true, false}) {
        for (const auto& child : def->children) {
            bool there = alone ? child.from == frame && child.to == frame : child.from <= frame && frame <= child.to;
            if (child.symbol && there && (!found || child.symbol->totalFrames > found->totalFrames))
                found = child.symbol;
        }
        if (found) return found;
    }
    return nullptr;
}

std::vector<Level3Script> allScripts() {
    std::vector<Level3Script> s = {
        {"baby@sauceAnim", 12, effect("sauce")},
        {"baby@sauceAnim", 31, effect("sauce")},
        {"baby@sauceAnim", 48, effect("sauce")},
        {"baby@sauceAnim", 61, shows("sauce")},
        {"baby@sauceAnim", 65, calls(&L::sauceDone)},
        {"baby@disAppear", 6, calls(&L::saucePlateGone)},

        {"baby@sauceAnim1", 11, effect("sauce")},
        {"baby@sauceAnim1", 25, effect("sauce")},
        {"baby@sauceAnim1", 39, effect("sauce")},
        {"baby@sauceAnim1", 52, shows("sauce")},
        {"baby@sauceAnim1", 56, calls(&L::sauceDone1)},

        {"baby@plateAnim", 16, calls(&L::plateDone)},
        {"baby@plateAnim1", 15, calls(&L::plateDone1)},
        {"baby@cakeAnim", 16, calls(&L::cakeDone)},
        {"baby@strawberryAnim", 16, calls(&L::strawberryDone)},
        {"baby@rasberryAnim", 15, calls(&L::rasberryDone)},
        {"baby@bananaAnim", 16, calls(&L::bananaDone)},
        {"baby@disAppear1", 8, calls(&L::sunGone)},

        {"baby@breadAnim", 13, calls(&L::breadDone)},
        {"baby@breadAnim1", 16, calls(&L::breadDone1)},
        {"baby@cutterAnim", 7, effect("cutter")},
        {"baby@cutterAnim", 15, calls(&L::cutterDone)},
        {"jam@2", 24, calls(&L::jamTaken)},
        {"baby@jamAnim", 16, effect("jam")},
        {"baby@jamAnim", 30, stops(SC::SOUND_JAM)},
        {"baby@jamAnim", 33, shows("spoon")},
        {"baby@jamAnim", 36, calls(&L::jamApplied)},

        {"baby@eatAnim", 10, effect("eat")},
        {"baby@eatAnim", 44, effect("eat")},
        {"baby@eatAnim", 83, calls(&L::eatingDone)},
        {"baby@disAppear2", 8, calls(&L::plateGone)},
        {"baby@milkAnim", 1, effect("milk")},
        {"baby@milkAnim", 11, level([](L& l, C& c) { l.drinkingPass(c); })},

        {"baby@thinking", 11, level([](L& l, C& c) { l.thinkingPass(c); })},
        {"baby@lookPlate", 11, level([](L& l, C&) { l.clip("baby").gotoAndStop("normal"); })},
        {"baby@talkAnim", 4, level([](L& l, C&) { l.tillyTalkSound(); })},
        {"baby@talkAnim", 32, jumpsTo("continueTalk")},
        {"baby@talkAnim", 33, stops(SC::SOUND_TALK)},
        {"baby@talkAnim", 37, calls(&L::tillyTalkDone)},

        {"wren@talkAnim", 15, jumpsTo("continueTalk")},
        {"wren@talkAnim", 19, calls(&L::talkDone)},

        {"boy.innerBoy", 1, halts()},
        {"boy.innerBoy", 6, level([](L& l, C&) { if (!l.sndFlag) l.playEffects("eat1"); })},
        {"boy.innerBoy", 36, clipOnly([](C& c) { c.gotoAndPlay(2); })},
        {"frame1", 1, halts()},
        {"frame1", 13, clipOnly([](C& c) {
             c.stop();
             c.x = -500;
         })},
    };
    // Tilly's texts wait on their frame 1 like Wren's (the first one is built with the scene
    // and would otherwise run out unseen), close her bubble on their last frame, and two of
    // them ring out on the way. Two lines may share one text.
    for (const char* line : {"d1", "d2", "d3", "d4", "d5", "d6"}) {
        const std::string text = std::string("bubble3.hint@") + line;
        s.push_back({text, 1, halts()});
        s.push_back({text, kLast, calls(&L::textDone)});
    }
    s.push_back({"bubble3.hint@d1", 17, effect("sun")});
    s.push_back({"bubble3.hint@d3", 15, effect("star")});
    for (const char* line : {"fr_knowledge", "fr_planet", "fr_shape", "fr_demo", "fr_what", "fr_try",
                             "fr_wellDone", "fr_start", "fr_sandwich", "fr_done1", "fr_meal"})
        wrenLine(s, std::string("bubble2.hint@") + line, std::string(line) == "fr_wellDone" ? "shout" : "type");
    return s;
}

}  // namespace

const std::vector<Level3Script>& level3Scripts() {
    static const std::vector<Level3Script> scripts = allScripts();
    return scripts;
}

std::vector<std::string> bindLevel3Scripts() {
    // Two places that show one animation share its scripts: each is bound once.
    static ScriptBinder binder;
    std::vector<std::string> errors;
    std::vector<ScriptBinding> bindings;
    std::set<std::pair<const engine::ClipDef*, std::pair<int, size_t>>> once;
    const auto& scripts = level3Scripts();
    for (size_t i = 0; i < scripts.size(); ++i) {
        const Level3Script& s = scripts[i];
        auto def = symbolAt(s.clip);
        if (!def) {
            errors.push_back("level 3: no clip plays at \"" + s.clip + "\"");
            continue;
        }
        int frame = s.frame > 0 ? s.frame : def->totalFrames + s.frame;
        // The same script (by its place among those of this clip) at the same frame.
        size_t kind = i;
        for (size_t j = 0; j < i && kind == i; ++j)
            if (scripts[j].frame == s.frame && symbolAt(scripts[j].clip) == def) kind = j;
        if (!once.insert({def.get(), {frame, kind}}).second) continue;
        auto run = s.run;
        bindings.push_back({def->name, "", frame, [run](C& c) { run(levelOf(c), c); }});
    }
    for (auto& e : binder.bind(bindings)) errors.push_back(e);
    return errors;
}
