#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    bool mouseChildren = true;  // false: a press on a child reports this container

    DisplayObject* addChild(std::unique_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::unique_ptr<DisplayObject> child, int index);
    template <class T>
    T* add(std::unique_ptr<T> child) { return static_cast<T*>(addChild(std::move(child))); }

    // Takes a child off and hands it back; null if it is not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    // Takes a child off and drops it; freed once the current dispatch or tick phase ends.
    void dropChild(DisplayObject* child);

    bool contains(const DisplayObject* o) const;  // o is this or a descendant
    bool isChild(const DisplayObject* o) const { return indexOf(o) >= 0; }
    int indexOf(const DisplayObject* o) const;
    void setChildIndex(DisplayObject* child, int index);  // clamped
    void toTop(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }
    void toBottom(DisplayObject* child) { setChildIndex(child, 0); }

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Inline: the tick's walks call it for every child of every container they pass.
    DisplayObject* childAt(int i) const {
        return i >= 0 && i < numChildren() ? children_[size_t(i)].get() : nullptr;
    }
    DisplayObject* getChildByName(const std::string& n) const;  // first child with that name
    // Dotted path ("levelUp.scoreBox.btnNext") from a child of this one (find_path.h).
    DisplayObject* find(const std::string& dottedPath) const;
    template <class T>
    T* child(const std::string& dottedPath) const { return dynamic_cast<T*>(find(dottedPath)); }

    Rect contentBounds() const override;
    Container* asContainer() override { return this; }

protected:
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Frees dropped objects only when it is safe: never in the middle of a dispatch,
// a frame script or a tween completion.
void dropLater(std::unique_ptr<DisplayObject> object);
void freeDroppedObjects();  // does nothing while a DeferFree is alive

// Marks a dispatch, a frame script or a tween completion in progress: while one is alive,
// freeDroppedObjects() keeps the dropped objects.
class DeferFree {
public:
    DeferFree();
    ~DeferFree();
    DeferFree(const DeferFree&) = delete;
    DeferFree& operator=(const DeferFree&) = delete;
};

// Engine: counts every change to any child list, so a walk can tell nothing moved.
uint64_t treeGenerationNow();
void bumpTreeGeneration();

// Walks up from an object to the first ancestor (or itself) of type T.
template <class T>
T* findAncestor(DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
}

}  // namespace engine
