#pragma once
#include <functional>
#include <string>

namespace engine {

class DisplayObject;

enum class EventType {
    Press,       // pointer went down on the target
    Release,     // pointer went up on the target
    Click,       // completed press: press and release on the same object
    Move,        // pointer moved over the target
    Enter,       // one tick, after the clips advanced
    KeyDown,     // app-wide, dispatched on the stage
    Activate,    // app-wide, dispatched on the stage
    Deactivate,  // app-wide, dispatched on the stage
};

enum class Key { None, Back, Other };

struct Event {
    EventType type = EventType::Enter;
    DisplayObject* target = nullptr;         // the object pressed (or the dispatcher)
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
    double stageX = 0, stageY = 0;
    Key key = Key::None;

    void preventDefault() { defaultPrevented_ = true; }
    bool defaultPrevented() const { return defaultPrevented_; }
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    bool defaultPrevented_ = false;
    bool stopped_ = false;
};

using Listener = std::function<void(Event&)>;

}  // namespace engine
