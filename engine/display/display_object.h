#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/input/event.h"

namespace engine {

class Container;
class Clip;
class Stage;
class Painter;

// A non-owning reference that reads null once the object is freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* o);
    T* get() const { return slot_ && *slot_ ? static_cast<T*>(*slot_) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() { slot_.reset(); }

private:
    std::shared_ptr<DisplayObject*> slot_;
};

// Base of everything on the display tree. Owned by its parent (unique_ptr); a removed
// object is handed back to the caller, who keeps or drops it.
class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;  // false: presses pass through to what lies beneath
    bool buttonMode = false;   // the pointer shows a hand over it

    Container* parent() const { return parent_; }
    Stage* stage() const;  // the stage this object is on, or null
    bool onStage() const { return stage() != nullptr; }

    Matrix localMatrix() const;
    Matrix worldMatrix() const;  // local -> stage coordinates
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds of the content (own drawing and children) in local coordinates.
    virtual Rect contentBounds() const { return {}; }
    Rect boundsIn(const DisplayObject* space) const;  // space null = stage coordinates

    // Whether a stage point lies on the drawn shape (shapeFlag) or on the bounding box.
    // Hidden objects count here; only the pointer pick skips them.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag) const;
    // Own drawing only, local coordinates (used by hitTestPoint and the pointer pick).
    virtual bool hitsOwnShape(Point) const { return false; }

    // Listeners. A non-null owner identifies the listener: the same (type, owner) pair is
    // registered once (a second add is ignored), and removeEventListener(type, owner) takes
    // it off again (a null owner: every listener added without one). Listeners run in the
    // order they were added; one taken off during a dispatch does not run in it, one added
    // during a dispatch first runs in the next.
    void addEventListener(EventType type, Listener fn, const void* owner = nullptr);
    void removeEventListener(EventType type, const void* owner);
    bool hasEventListener(EventType type) const;
    // Runs this object's listeners of the event's type (currentTarget = this).
    void dispatchHere(Event& e);
    // Runs listeners from the target up through its ancestors (target must be this).
    void dispatchBubbling(Event& e);

    virtual Container* asContainer() { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
    const Clip* asClip() const { return const_cast<DisplayObject*>(this)->asClip(); }

    // Draws this object (not its children) through the painter, if it has content.
    virtual void paintSelf(Painter&, const Matrix& /*world*/, double /*alpha*/) const {}

    // Set by the timeline for instances it created; -1 for objects added by code.
    int timelineSlot = -1;

    // A handle that turns null when the object is freed (pointer latches, tween targets).
    std::shared_ptr<DisplayObject*> lifeToken() const { return self_; }

private:
    std::shared_ptr<DisplayObject*> self_;
    friend class Container;
    friend class Stage;
    friend class Clip;
    void countEnter(int delta);  // adds to enterBelow_ here and in every ancestor
    void countAdvancing(int delta);  // adds to advancingBelow_ here and in every ancestor
    Container* parent_ = nullptr;
    // Tells a freed object from a new one at the same address (the tick's walk).
    uint64_t serial_;
    int enterBelow_ = 0;  // Enter listeners in this subtree: the tick skips subtrees without
    bool container_ = false;  // asContainer() without a virtual call, for the tick's walk
    int advancingBelow_ = 0;  // playing clips of more than one frame in this subtree: likewise
    struct Entry {
        EventType type;
        const void* owner;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
};

template <class T>
WeakRef<T>::WeakRef(T* o) : slot_(o ? o->lifeToken() : nullptr) {}

}  // namespace engine
