// The driver's view of a level: its fields by name.
#include "levels/framework/Level_Mossbury.h"

#include <algorithm>
#include <cstring>

namespace {

std::string shown(bool v) { return v ? "true" : "false"; }

}  // namespace

// Exposing a name again replaces its earlier reader, so a level can override a framework field.
void Level_Mossbury::exposeField(const std::string& n, std::function<std::string()> f) {
    fields_[n] = std::move(f);
}
// The pointer overloads keep the address and read it at each probe, so the variable must live as
// long as this entry.
void Level_Mossbury::exposeField(const std::string& n, const bool* f) {
    exposeField(n, [f] { return shown(*f); });
}
void Level_Mossbury::exposeField(const std::string& n, const int* f) {
    exposeField(n, [f] { return std::to_string(*f); });
}
void Level_Mossbury::exposeField(const std::string& n, const double* f) {
    exposeField(n, [f] {
        std::string s = std::to_string(*f);
        // std::to_string gives six decimals: 2.5 comes as "2.500000" and is cut to "2.5"; 3
        // becomes "3." and then, with the point dropped, "3". The point also keeps the zeros of 10
        // from being cut.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    });
}
void Level_Mossbury::exposeField(const std::string& n, const std::string* f) {
    exposeField(n, [f] { return *f; });
}
void Level_Mossbury::exposeField(const std::string& n, const std::vector<std::string>* f) {
    exposeField(n, [f] {
        std::string s;
        for (auto& item : *f) s += (s.empty() ? "" : ",") + item;
        return s;
    });
}

// The carried double and its prop are shown by name, or as an empty string when there is none; the
// tweens are shown by whether they run.
void Level_Mossbury::exposeFrameworkFields() {
    exposeField("str", &str);
    exposeField("dragObject", [this] { return dragObject ? dragObject->name : std::string(); });
    exposeField("targetObject", [this] { return targetObject ? targetObject->name : std::string(); });
    exposeField("t1", [this] { return shown(t1 && t1->running()); });
    exposeField("t2", [this] { return shown(t2 && t2->running()); });
    exposeField("canPick", &canPick);
    exposeField("canShow", &canShow);
    exposeField("orderWait", &orderWait);
    exposeField("loopCnt", &loopCnt);
    exposeField("showHand", &showHand);
    exposeField("endGame", &endGame);
    exposeField("levelPop", &levelPop);
    exposeField("gameScore", &gameScore);
    exposeField("levelTime", &levelTime);
    exposeField("bonusScore", &bonusScore);
}

// Held between 0 and the number of characters: 3 bars asked for with 2 characters gives 2, and a
// negative number gives 0.
int Level_Mossbury::barChannels() const {
    return std::max(0, std::min(params.barChannels, int(characters.size())));
}

namespace {

// The numbered names of the state in the level's arrays: a stem, and the number of the first
// element ("nextAction", "nextAction1", ... from 0; "timeCounter1", "timeCounter2", ... from 1).
struct NumberedField {
    const char* stem;
    int firstNumber;  // 0: the first element has no number
    // Asked at each probe, so the limit follows the level's present size. An index must be below
    // it before `value` is called.
    int (*count)(Level_Mossbury&);
    std::string (*value)(Level_Mossbury&, int);
};

int wishes(Level_Mossbury& l) { return l.wishChannelCount(); }
int people(Level_Mossbury& l) { return l.characterCount(); }
int bars(Level_Mossbury& l) { return l.barChannels(); }
int checks(Level_Mossbury& l) { return l.celebrationCount(); }

// The lambdas capture nothing, which lets them be stored as plain function pointers; the level
// comes in as an argument.
const NumberedField kNumbered[] = {
    {"nextAction", 0, wishes, [](Level_Mossbury& l, int i) { return l.wishChannel(i).action; }},
    {"showBubble", 0, wishes, [](Level_Mossbury& l, int i) { return shown(l.wishChannel(i).show); }},
    {"bubbleCnt", 0, wishes, [](Level_Mossbury& l, int i) { return std::to_string(l.wishChannel(i).count); }},
    {"isWaiting", 0, people, [](Level_Mossbury& l, int i) { return shown(l.waiting(i)); }},
    {"waitingTime", 0, people, [](Level_Mossbury& l, int i) { return std::to_string(l.waitTime(i)); }},
    {"babyHappy", 0, bars, [](Level_Mossbury& l, int i) { return shown(l.barOf(i).happy); }},
    {"barFilling", 0, bars, [](Level_Mossbury& l, int i) { return shown(l.barOf(i).filling); }},
    {"happyCount", 0, bars, [](Level_Mossbury& l, int i) { return std::to_string(l.barOf(i).count); }},
    {"timeCounter", 1, bars, [](Level_Mossbury& l, int i) { return std::to_string(l.barOf(i).length); }},
    {"isHappy", 0, checks, [](Level_Mossbury& l, int i) { return shown(l.celebration(i).on); }},
    {"happyCnt", 0, checks, [](Level_Mossbury& l, int i) { return std::to_string(l.celebration(i).count); }},
};

// The element `name` numbers under `f`, or -1.
int numberIn(const NumberedField& f, const std::string& name) {
    size_t stem = std::strlen(f.stem);
    if (name.compare(0, stem, f.stem) != 0) return -1;
    std::string digits = name.substr(stem);
    // A bare stem is the first element only where numbering starts without a number: "nextAction"
    // gives 0, "timeCounter" gives -1.
    if (digits.empty()) return f.firstNumber == 0 ? 0 : -1;
    // Three digits at most keep std::stoi in range. A leading zero is refused, so "nextAction0"
    // and "nextAction01" are not second names for other elements.
    if (digits.size() > 3 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // "nextAction2" gives index 2, "timeCounter1" gives 1 - 1 = 0.
    return std::stoi(digits) - f.firstNumber;
}

}  // namespace

// Exposed fields are looked up first and so hide a numbered name spelled the same. `value` is left
// untouched when the result is false.
bool Level_Mossbury::probeField(const std::string& n, std::string& value) {
    if (auto it = fields_.find(n); it != fields_.end()) {
        value = it->second();
        return true;
    }
    for (const NumberedField& f : kNumbered) {
        int i = numberIn(f, n);
        // The upper bound is checked here, since numberIn knows only the spelling: "isWaiting7" in
        // a level of three people is not found.
        if (i < 0 || i >= f.count(*this)) continue;
        value = f.value(*this, i);
        return true;
    }
    return false;
}

// A rule reports its breach as text; an empty text, or a rule with no function, counts as kept.
std::vector<std::string> Level_Mossbury::brokenInvariants() {
    std::vector<std::string> broken;
    for (const Invariant& rule : invariants)
        if (std::string what = rule.broken ? rule.broken() : ""; !what.empty())
            broken.push_back(rule.name + ": " + what);
    return broken;
}

// False tells the driver there is nothing left to play: the pop-up is up, or botStep found no rows
// at all.
bool Level_Mossbury::autoplayStep() {
    if (levelPop) return false;
    return botStep();
}
