// The driver's view of a level: its fields by name, and the bot's presses.
#include "engine/display/stage.h"
#include "levels/framework/Level_Mossbury.h"

namespace {

std::string shown(bool v) { return v ? "true" : "false"; }

}  // namespace

void Level_Mossbury::exposeField(const std::string& n, std::function<std::string()> f) {
    fields_[n] = std::move(f);
}
void Level_Mossbury::exposeField(const std::string& n, const bool* f) {
    exposeField(n, [f] { return shown(*f); });
}
void Level_Mossbury::exposeField(const std::string& n, const int* f) {
    exposeField(n, [f] { return std::to_string(*f); });
}
void Level_Mossbury::exposeField(const std::string& n, const double* f) {
    exposeField(n, [f] {
        std::string s = std::to_string(*f);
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

void Level_Mossbury::exposeFrameworkFields() {
    exposeField("str", &str);
    exposeField("dragObject", [this] { return dragObject ? dragObject->name : std::string(); });
    exposeField("targetObject", [this] { return targetObject ? targetObject->name : std::string(); });
    exposeField("t1", [this] { return shown(t1 && t1->running()); });
    exposeField("t2", [this] { return shown(t2 && t2->running()); });
    exposeField("canPick", &canPick);
    exposeField("nextAction", &nextAction);
    exposeField("nextAction1", &nextAction1);
    exposeField("nextAction2", &nextAction2);
    exposeField("nextAction3", &nextAction3);
    exposeField("nextAction4", &nextAction4);
    exposeField("showBubble", &showBubble);
    exposeField("showBubble1", &showBubble1);
    exposeField("showBubble2", &showBubble2);
    exposeField("showBubble3", &showBubble3);
    exposeField("showBubble4", &showBubble4);
    exposeField("bubbleCnt", &bubbleCnt);
    exposeField("bubbleCnt1", &bubbleCnt1);
    exposeField("bubbleCnt2", &bubbleCnt2);
    exposeField("bubbleCnt3", &bubbleCnt3);
    exposeField("bubbleCnt4", &bubbleCnt4);
    exposeField("isWaiting", &isWaiting);
    exposeField("isWaiting1", &isWaiting1);
    exposeField("isWaiting2", &isWaiting2);
    exposeField("waitingTime", &waitingTime);
    exposeField("waitingTime1", &waitingTime1);
    exposeField("waitingTime2", &waitingTime2);
    exposeField("isHappy", &isHappy);
    exposeField("happyCnt", &happyCnt);
    exposeField("isHappy1", &isHappy1);
    exposeField("happyCnt1", &happyCnt1);
    exposeField("canShow", &canShow);
    exposeField("orderWait", &orderWait);
    exposeField("loopCnt", &loopCnt);
    exposeField("showHand", &showHand);
    exposeField("endGame", &endGame);
    exposeField("levelPop", &levelPop);
    exposeField("gameScore", &gameScore);
    exposeField("levelTime", &levelTime);
    exposeField("bonusScore", &bonusScore);
    exposeField("babyHappy", &babyHappy);
    exposeField("barFilling", &barFilling);
    exposeField("happyCount", &happyCount);
    exposeField("timeCounter1", &timeCounter1);
    exposeField("babyHappy1", &babyHappy1);
    exposeField("barFilling1", &barFilling1);
    exposeField("happyCount1", &happyCount1);
    exposeField("timeCounter2", &timeCounter2);
    exposeField("babyHappy2", &babyHappy2);
    exposeField("barFilling2", &barFilling2);
    exposeField("happyCount2", &happyCount2);
    exposeField("timeCounter3", &timeCounter3);
}

bool Level_Mossbury::probeField(const std::string& n, std::string& value) {
    auto it = fields_.find(n);
    if (it == fields_.end()) return false;
    value = it->second();
    return true;
}

bool Level_Mossbury::autoplayStep() {
    if (levelPop) return false;
    return botStep();
}

namespace {

bool centreOf(engine::DisplayObject& o, engine::Point& p) {
    if (!o.onStage()) return false;
    engine::Rect b = o.boundsIn(nullptr);
    p = {b.x + b.w / 2, b.y + b.h / 2};
    return true;
}

}  // namespace

bool Level_Mossbury::botPress(const std::string& path) {
    engine::Point p;
    auto* s = stage();
    if (!s || !has(path) || !centreOf(obj(path), p)) return false;
    s->pointerMove(p.x, p.y);
    s->pointerDown(p.x, p.y);
    s->pointerUp(p.x, p.y);
    return true;
}

bool Level_Mossbury::botMove(const std::string& path) {
    engine::Point p;
    auto* s = stage();
    if (!s || !has(path) || !centreOf(obj(path), p)) return false;
    s->pointerMove(p.x, p.y);
    return true;
}
