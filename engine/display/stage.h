#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/container.h"

namespace engine {

// The root of the tree, the pointer and the tick. One a process at a time.
//
// One tick: every playing clip on the stage advances a frame (depth first, parents before
// children, children in order) and runs entered frames' scripts; then Enter listeners of
// objects on the stage (tree order); then tweens by the tick's time; then dropped objects
// are freed. Drawing is the caller's, after the tick.
class Stage : public Container {
public:
    Stage(int width = 800, int height = 480);
    ~Stage() override;

    int width() const { return width_; }
    int height() const { return height_; }
    int tickRate() const { return tickRate_; }
    void setTickRate(int ticksPerSecond) { tickRate_ = ticksPerSecond > 0 ? ticksPerSecond : 24; }
    uint64_t ticks() const { return ticks_; }

    void tick();  // one tick of 1 / tickRate seconds

    // Pointer in stage coordinates. One active pointer: a second finger is ignored.
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_; }

    // App-wide events, dispatched to the stage's own listeners in registration order.
    // keyDown returns whether a listener refused the platform's default action.
    bool keyDown(Key k);
    void activate();
    void deactivate();

    // The object a press at this stage point would target (null: the stage itself): the
    // topmost visible instance that takes presses. An unnamed drawing, text or picture is
    // part of the instance holding it; a container with mouseChildren false takes presses
    // on any of its parts; mouseEnabled false lets a press through to what lies beneath.
    DisplayObject* pick(double x, double y);

    // An attached object keeps its centre on the pointer and takes no presses until
    // released by code.
    void attachToPointer(DisplayObject* o);
    void detachFromPointer();
    DisplayObject* attached() const { return attached_.get(); }

    // The system pointer: shown or hidden, and whether it is over a button.
    bool systemPointerVisible = true;
    bool pointerOverButton() const;

    static Stage* current();  // the stage of this process (or null)

private:
    void advanceClips(DisplayObject* o);
    void collectEnter(DisplayObject* o, std::vector<std::shared_ptr<DisplayObject*>>& out);
    void dispatchPointer(EventType type, DisplayObject* target);
    void followPointer();

    int width_, height_;
    int tickRate_ = 24;
    uint64_t ticks_ = 0;
    Point pointer_;
    bool down_ = false;
    WeakRef<DisplayObject> pressTarget_;  // latched at press time for the completed press
    WeakRef<DisplayObject> attached_;
    struct Noted {
        DisplayObject* object;
        uint64_t serial;
    };
    std::vector<Noted> walk_;  // advanceClips' children still to visit, one run per level
};

}  // namespace engine
