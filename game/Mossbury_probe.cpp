/*
 * Turns a running root and the class-wide state into text for a driver: a JSON snapshot, one named
 * value, or the first broken rule. It also passes a bot step on to the current level. The root is
 * held through a weak handle and tested on each call, so the snapshot still works without one,
 * because the shared fields are static. A named lookup asks the level first and then a table of
 * shared fields, and the rule check ends with the level's own rules.
 */
#include "game/Mossbury_probe.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "audio/SoundController_Mossbury.h"
#include "audio/Voices_Mossbury.h"
#include "engine/app/runtime.h"
#include "game/Container_Mossbury.h"
#include "game/Step_Mossbury.h"
#include "screens/ExitScreen_Mossbury.h"
#include "screens/PauseScreen_Mossbury.h"

using SC = SoundController_Mossbury;

namespace {

// Keeps music apart from effects in one list of ids: effect 2 is reported as 2, music track 2 as
// 102.
constexpr int kMusicIdOffset = 100;

// A value within 1e-9 of a whole number prints without decimals, so an int 3 and a double 3.0 both
// read "3". Anything else keeps six significant digits: 2.5 gives "2.5", while 1234567.5 gives
// "1.23457e+06".
std::string number(double v) {
    char buf[32];
    // Negative zero compares equal to 0, so it is swapped for 0.0 here and prints "0" instead of
    // "-0".
    if (std::abs(v - std::round(v)) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    else std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The root's shared fields, by name, as text.
const std::map<std::string, std::function<std::string()>>& sharedFields() {
    // Captured by value in the table below, which outlives this call; a captured reference would
    // dangle from the second call on.
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    // Built once, on the first call. The entries are functions, not values, so each lookup reads
    // the field as it is at that moment.
    static const std::map<std::string, std::function<std::string()>> fields = {
        {"currentLevel", [] { return number(Mossbury::currentLevel); }},
        {"Paused", [flag] { return flag(Mossbury::Paused); }},
        {"isLevelUp", [flag] { return flag(Mossbury::isLevelUp); }},
        {"totalScore1", [] { return number(Mossbury::totalScore1); }},
        {"totalScore2", [] { return number(Mossbury::totalScore2); }},
        {"totalScore3", [] { return number(Mossbury::totalScore3); }},
        {"totalScore4", [] { return number(Mossbury::totalScore4); }},
        {"levelScore1", [] { return number(Mossbury::levelScore1); }},
        {"levelScore2", [] { return number(Mossbury::levelScore2); }},
        {"levelScore3", [] { return number(Mossbury::levelScore3); }},
        {"levelScore4", [] { return number(Mossbury::levelScore4); }},
        {"bonusScore1", [] { return number(Mossbury::bonusScore1); }},
        {"bonusScore2", [] { return number(Mossbury::bonusScore2); }},
        {"bonusScore3", [] { return number(Mossbury::bonusScore3); }},
        {"bonusScore4", [] { return number(Mossbury::bonusScore4); }},
        {"star", [] { return number(Mossbury::star); }},
        {"starCount", [] { return number(Mossbury::starCount); }},
        {"musicOff", [flag] { return flag(Mossbury::musicOff); }},
        {"soundOff", [flag] { return flag(Mossbury::soundOff); }},
        {"isOutGoingLinks", [flag] { return flag(Mossbury::isOutGoingLinks); }},
        // The line being spoken (its id, from 200), -1 when none.
        {"voice", [] { return number(Mossbury::voices ? Mossbury::voices->speaking() : -1); }},
    };
    return fields;
}

// Null without a root, without a container, or while the container has no level, so callers need
// just one test.
Step_Mossbury* levelOf(Mossbury* root) {
    auto* c = root ? root->levelContainer() : nullptr;
    return c ? c->step : nullptr;
}

}  // namespace

std::string MossburyProbe::stateJson() {
    // Keys in the order the driver documents them.
    using json = nlohmann::ordered_json;
    // May be null. The root's own entries then fall back to empty text, while the static fields
    // are still reported.
    Mossbury* root = root_.get();
    json overlays = json::array();
    if (root && root->pauseShown()) overlays.push_back("pause");
    if (root && root->exitQuestion()) overlays.push_back("exit");
    // Takes one of the indexed accessors and lists levels 1 to 4 in order, so level 1 is at index
    // 0 of the array.
    auto scores = [](double& (*of)(int)) {
        json a = json::array();
        for (int i = 1; i <= 4; ++i) a.push_back(of(i));
        return a;
    };
    SC* sc = Mossbury::soundController;
    json sounding = json::array();
    if (sc) {
        auto add = [&](CustomSound* s, int id) {
            // An empty slot is skipped. Both inner pairs start with a string, so the JSON library
            // makes an object of them, not an array of arrays.
            if (s && s->sounding()) sounding.push_back({{"id", id}, {"loudness", s->channel()->volume()}});
        };
        for (int i = 0; i < SC::SOUND_COUNT; ++i) add(sc->sound(i), i);
        for (int i = 0; i < SC::MUSIC_COUNT; ++i) add(sc->music(i), kMusicIdOffset + i);
    }
    // A spoken line keeps its own id without an offset; a negative id means that nothing is being
    // spoken.
    if (Voices_Mossbury* v = Mossbury::voices; v && v->speaking() >= 0)
        sounding.push_back({{"id", v->speaking()}, {"loudness", v->loudness()}});
    // Empty both without a root and with a root that shows no screen yet; either case is reported
    // as "preloader".
    std::string screen = root ? root->shownScreen() : "";
    GameHost* host = root ? root->host() : nullptr;
    json state = {
        {"screen", screen.empty() ? "preloader" : screen},
        {"overlays", overlays},
        {"gameState", root ? root->GameState : ""},
        {"hostGameState", host ? host->hostGameState() : ""},
        {"currentLevel", Mossbury::currentLevel},
        {"paused", Mossbury::Paused},
        {"isLevelUp", Mossbury::isLevelUp},
        {"totalScore", scores(&Mossbury::totalScore)},
        {"levelScore", scores(&Mossbury::levelScore)},
        {"bonusScore", scores(&Mossbury::bonusScore)},
        {"star", Mossbury::star},
        {"starCount", Mossbury::starCount},
        {"musicOff", Mossbury::musicOff},
        {"soundOff", Mossbury::soundOff},
        {"musicVolume", sc ? sc->musicVolume() : 0.6},
        {"soundVolume", sc ? sc->soundVolume() : 0.6},
        {"music", sc ? sc->currentMusicIndex : -1},
        {"sounding", sounding},
        {"exited", engine::services().exited()},
    };
    return state.dump();
}

bool MossburyProbe::field(const std::string& name, std::string& value) {
    // The level answers first, so a level field hides a shared one of the same name.
    if (Step_Mossbury* level = levelOf(root_.get()); level && level->probeField(name, value)) return true;
    const auto& fields = sharedFields();
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    value = it->second();
    return true;
}

bool MossburyProbe::autoplayStep() {
    Step_Mossbury* level = levelOf(root_.get());
    // False without a level too, so a loop that steps until false also ends when the level goes
    // away.
    return level && level->autoplayStep();
}

// Returns the first broken rule, so later ones stay unreported until it holds. Empty text means
// that all hold or that there is no root to check.
std::string MossburyProbe::invariants() {
    Mossbury* root = root_.get();
    if (!root) return "";
    int screens = 0, pauses = 0, exits = 0;
    // Any child that is neither a pause screen nor an exit question counts as a screen, so another
    // kind of clip placed directly on the root would break the rule of exactly one.
    for (int i = 0; i < root->numChildren(); ++i) {
        const engine::DisplayObject* c = root->childAt(i);
        if (dynamic_cast<const PauseScreen_Mossbury*>(c)) ++pauses;
        else if (dynamic_cast<const ExitScreen_Mossbury*>(c)) ++exits;
        else ++screens;
    }
    // Zero fails as well as two, so the check is meaningful only after the first screen has been
    // placed.
    if (screens != 1) return std::to_string(screens) + " screens shown at once";
    if (pauses > 1) return std::to_string(pauses) + " pause screens shown at once";
    if (exits > 1) return std::to_string(exits) + " exit questions shown at once";
    const std::string screen = root->shownScreen();
    if (Mossbury::Paused && screen != "level") return "Paused is set over the " + screen + " screen";
    // The welcome screen starts a fresh game: everything of the last one is zeroed.
    if (screen == "welcome")
        for (int n = 1; n <= 4; ++n)
            if (Mossbury::totalScore(n) || Mossbury::levelScore(n) || Mossbury::bonusScore(n))
                return "the welcome screen is up with level " + std::to_string(n) + "'s scores of the last game";
    if (root->pauseShown() && screen != "level") return "the pause screen is up over the " + screen + " screen";
    // Both sides must change together, as pauseGame and unpauseGame do; a pause screen without the
    // "pause" state fails, and so does the reverse.
    if (root->pauseShown() != (root->GameState == "pause"))
        return "GameState is \"" + root->GameState + "\" with the pause screen " + (root->pauseShown() ? "up" : "down");
    if (root->exitQuestion() && screen != "welcome") return "the exit question is up over the " + screen + " screen";
    if (SC* sc = Mossbury::soundController) {
        int tracks = 0;
        // Each sounding track adds 1, since a bool counts as 0 or 1; a total of 0 is accepted, as
        // silence is allowed.
        for (int i = 0; i < SC::MUSIC_COUNT; ++i) tracks += sc->music(i)->sounding();
        if (tracks > 1) return std::to_string(tracks) + " music tracks sound at once";
    }
    if (Step_Mossbury* level = levelOf(root))
        if (auto broken = level->brokenInvariants(); !broken.empty()) return broken.front();
    return "";
}
