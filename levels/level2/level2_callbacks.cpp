// Where Level 2's clips call back: the animation, its frame, and what happens there.
#include <memory>
#include <set>

#include "audio/SoundController_Mossbury.h"
#include "engine/art/art_library.h"
#include "game/script_bindings.h"
#include "levels/level2/Step2_Mossbury.h"
#include "levels/level2/level2_scripts.h"

using SC = SoundController_Mossbury;
using L = Step2_Mossbury;
using C = engine::Clip;

namespace {

// The script keeps only the pointer, not a copy of the text, so the key must outlive the table.
// The string literals used here do.
auto effect(const char* key) {
    return [key](L& l, C&) { l.playEffects(key); };
}
auto stops(int sound) {
    return [sound](L& l, C&) { l.stopSound(sound); };
}
// Stops the sound before starting the effect, so the effect begins afresh. Juice uses it on frame
// 11 to restart the milk sound begun on frame 1.
auto stopSoundThen(int sound, const char* key) {
    return [sound, key](L& l, C&) {
        l.stopSound(sound);
        l.playEffects(key);
    };
}
// The clip stops on this frame and reports its end.
auto ends(void (L::*callback)()) {
    return [callback](L& l, C& c) {
        // Stopping first leaves the last word to the callback, which may send this or another clip
        // to a new frame.
        c.stop();
        (l.*callback)();
    };
}
auto holds() {
    return [](L&, C& c) { c.stop(); };
}

// Wren's ten lines: the words sound their effect on frame 2, stop the typing sound a frame
// before their last, and on the last let Wren finish (the last four also close her bubble at
// once and rest on their frame 1 again). Each line is as long as its words.
struct Words {
    // Label on bubble4.hint; with child it finds the clip whose frames carry the scripts.
    const char* line;
    const char* child;
    const char* effect;
    // True rests the words on frame 1 and calls dialogueDone; false stops them where they are and
    // calls dialogueDone1.
    bool closes;
};
const Words kWords[] = {
    {"fr_welcome", "innerHint", "shout", false}, {"fr_learnVeg", "innerHint", "type", false},
    {"fr_seperateVeg", "innerHint", "type", false}, {"fr_ask", "d1", "type", false},
    {"fr_ask1", "d1", "type", false},           {"fr_good", "d1", "type", false},
    {"fr_color", "innerHint", "type", true},     {"fr_exc", "d1", "type", true},
    {"fr_manner", "d1", "type", true},           {"fr_poem", "d1", "type", true},
};

// Makes three scripts for each row of kWords: start the effect, stop the typing, report the end.
// The frames counted from the end stay relative here and become real numbers in bindLevel2Scripts,
// once the length of the words is known.
std::vector<Level2Script> wordsScripts() {
    std::vector<Level2Script> s;
    for (const Words& w : kWords) {
        s.push_back({"bubble4.hint", w.line, w.child, 2, effect(w.effect)});
        s.push_back({"bubble4.hint", w.line, w.child, kLast - 1, stops(SC::SOUND_TYPE)});
        if (w.closes)
            s.push_back({"bubble4.hint", w.line, w.child, kLast, [](L& l, C& c) {
                             c.gotoAndStop(1);
                             l.dialogueDone();
                         }});
        else
            s.push_back({"bubble4.hint", w.line, w.child, kLast, ends(&L::dialogueDone1)});
    }
    return s;
}

// Climbs from the clip's parent upwards until it meets the level. A clip that does not hang under
// this level gives null, and the bound script then does nothing.
L* levelOf(C& c) {
    for (engine::Container* p = c.parent(); p; p = p->parent())
        if (auto* level = dynamic_cast<L*>(p)) return level;
    return nullptr;
}

// The symbol the script belongs to: down the instance path from the scene, then the clip
// on the label's frame (the named child, or the unnamed animation there).
std::shared_ptr<const engine::ClipDef> symbolOf(const Level2Script& s, std::string& error) {
    auto def = engine::art().symbol("Step2_Mossbury");
    if (!def) {
        error = "no symbol Step2_Mossbury";
        return nullptr;
    }
    std::string rest = s.path;
    // Takes one name off the path per turn: "wren.mc.txt" goes through "wren", then "mc", then
    // "txt", each looked up among the children of the symbol before it. An unknown name ends the
    // search with an error that quotes the whole path.
    while (!rest.empty()) {
        size_t dot = rest.find('.');
        std::string part = rest.substr(0, dot);
        rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        std::shared_ptr<const engine::ClipDef> next;
        // There is no break, so if several children share the name, the last one that has a symbol
        // is used.
        for (auto& child : def->children)
            if (child.name == part && child.symbol) next = child.symbol;
        if (!next) {
            error = def->name + " has no clip instance \"" + part + "\" (for " + s.path + ")";
            return nullptr;
        }
        def = next;
    }
    // Without a label the script belongs to the symbol at the end of the path itself, as for
    // "wren.mc".
    if (s.label.empty()) return def;
    int f = def->frameOfLabel(s.label);
    if (f == 0) {
        error = def->name + " (" + s.path + ") has no label \"" + s.label + "\"";
        return nullptr;
    }
    // The child must be on stage at the label's frame, so its span has to include f: a child on
    // frames 10 to 20 fits a label at 12 but not one at 21. An empty child name matches only an
    // unnamed child, and the first match wins.
    for (auto& child : def->children)
        if (child.symbol && child.from <= f && f <= child.to && child.name == s.child) return child.symbol;
    error = def->name + " (" + s.path + ") has no " + (s.child.empty() ? "animation" : "clip " + s.child) +
            " on its label \"" + s.label + "\"";
    return nullptr;
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const std::vector<Level2Script>& level2Scripts() {
    static const std::vector<Level2Script> scripts = [] {
        std::vector<Level2Script> s = {
            {"baby", "appear", "", 8, ends(&L::tillyReached)},
            {"girl", "appear", "", 7, ends(&L::girlReached)},
            {"boy", "appear", "", 7, ends(&L::boyReached)},
            {"teddy", "teddyAnim", "", 7, effect("teddy")},
            {"horse", "horseAnim", "", 3, effect("horse")},
            {"horse", "horseAnim", "", 16, stops(SC::SOUND_HORSE)},
            {"cycle", "cycleAnim", "", 1, effect("cycle")},
            {"cycle", "cycleAnim", "", 10, effect("cycle")},
            {"cycle", "getDown", "", 15, [](L& l, C& c) {
                 c.stop();
                 // c is only the animation inside the cycle clip; the cycle itself has to be moved
                 // on to its next label separately.
                 l.clip("cycle").gotoAndStop("throwAnim");
             }},

            {"wren", "appear", "", 4, ends(&L::giveBhashan)},
            {"wren.mc", "", "", 1, holds()},
            {"wren.mc", "", "", 4, effect("shout")},
            {"wren.mc", "", "", 60, ends(&L::arrangeItems)},
            {"wren.mc.txt", "", "", 10, [](L& l, C&) { l.setBabyTense(); }},
            {"wren.mc.txt", "", "", 90, holds()},
            {"teddy", "arrangeAnim", "", 13, ends(&L::tillyDone)},
            {"cycle", "arrangeAnim", "", 8, ends(&L::boyDone)},
            {"horse", "arrangeAnim", "", 11, ends(&L::girlDone)},
            {"wren", "good", "", 6, effect("good")},
            {"wren", "good", "", 43, [](L& l, C& c) {
                 c.stop();
                 l.clip("wren").gotoAndStop("goBack");
             }},
            {"wren", "goBack", "", 4, ends(&L::wrenGone)},

            {"wren1", "talkAnim", "wren11", 15, [](L&, C& c) { c.gotoAndPlay("continueTalk"); }},
            {"wren1", "talkAnim", "wren11", 19, ends(&L::talkDone)},

            {"baby1", "juiceAnim", "", 1, effect("milk")},
            {"baby1", "juiceAnim", "", 11, stopSoundThen(SC::SOUND_MILK, "milk")},
            {"baby1", "juiceAnim", "", 21, stops(SC::SOUND_MILK)},
            {"baby1", "hereThere", "", 31, ends(&L::startThink)},
            {"bubble.hint", "d1", "", 60, ends(&L::thinkDone)},
            {"baby1", "appleAnim", "", 12, effect("apple")},
            {"baby1", "appleAnim", "", 39, ends(&L::callNext)},
            {"baby1", "potatoAnim", "", 8, effect("potato")},
            {"baby1", "potatoAnim", "", 42, ends(&L::callNext)},
            {"baby1", "mangoAnim", "", 12, effect("mango")},
            {"baby1", "mangoAnim", "", 39, ends(&L::callNext)},
            {"baby1", "carrotAnim", "", 13, effect("carrot")},
            {"baby1", "carrotAnim", "", 41, ends(&L::callNext)},
            {"baby1", "disAppear", "", 19, ends(&L::basketGone)},
            {"baby1", "yellowAnim", "", 5, effect("yellow")},
            {"baby1", "yellowAnim", "", 31, ends(&L::yellowDone)},
            {"baby1", "brownAnim", "", 5, effect("brown")},
            {"baby1", "brownAnim", "", 19, ends(&L::setBoy)},
            {"baby1", "brownBoy", "", 15, ends(&L::colorPicked)},
            {"baby1", "brownOver", "", 7, ends(&L::brownDone)},
            {"baby1", "lookBoy", "", 25, [](L& l, C& c) { l.tillyCries(c); }},
            {"baby1", "baloonAnim", "", 7, effect("baloon")},
            {"baby1", "baloonAnim", "", 22, [](L& l, C& c) { l.baloonPass(c); }},
            {"baby1", "greenAnim", "", 7, effect("green")},
            {"baby1", "greenAnim", "", 34, ends(&L::greenDone)},
            {"baby1", "blackAnim", "", 7, effect("black")},
            {"baby1", "blackAnim", "", 32, ends(&L::blackDone)},
            {"baby1", "disAppear1", "", 7, ends(&L::paperGone)},
        };
        for (auto& w : wordsScripts()) s.push_back(std::move(w));
        return s;
    }();
    return scripts;
}

// Turns each table row into a symbol and a frame and hands them all to the binder together. A row
// that cannot be found adds an error and is skipped, so the others are still bound; an empty
// result means that nothing failed.
std::vector<std::string> bindLevel2Scripts() {
    // Lines that share their words bind them once.
    static ScriptBinder binder;
    std::vector<std::string> errors;
    std::vector<ScriptBinding> bindings;
    // Keyed by symbol and final frame, not by path, because different labels may show the same
    // symbol. The first row for a pair is kept and later ones are dropped, so two different
    // actions for one frame must share one row.
    std::set<std::pair<const engine::ClipDef*, int>> once;
    for (const Level2Script& s : level2Scripts()) {
        std::string error;
        auto def = symbolOf(s, error);
        if (!def) {
            errors.push_back("level 2 script: " + error);
            continue;
        }
        // A positive frame is taken as it is; zero or less counts back from the end. In a clip of
        // 40 frames, 0 gives 40 and -1 gives 39.
        const int frame = s.frame > 0 ? s.frame : def->totalFrames + s.frame;
        if (!once.insert({def.get(), frame}).second) continue;
        // The binding holds its own copy of the action, so it does not depend on the table row.
        auto run = s.run;
        bindings.push_back({def->name, "", frame, [run](C& c) {
                                if (L* level = levelOf(c)) run(*level, c);
                            }});
    }
    for (auto& e : binder.bind(bindings)) errors.push_back(e);
    return errors;
}
