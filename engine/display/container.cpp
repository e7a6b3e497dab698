#include "engine/display/container.h"

#include <algorithm>

#include "engine/display/find_path.h"

namespace engine {

namespace {

struct DropList {
    std::vector<std::unique_ptr<DisplayObject>> objects;
    int busy = 0;
};

// Never destroyed: objects still dropped at exit may reach other singletons as they die.
DropList& drops() {
    static auto* d = new DropList;
    return *d;
}

uint64_t treeGeneration = 0;

}  // namespace

uint64_t treeGenerationNow() { return treeGeneration; }
void bumpTreeGeneration() { ++treeGeneration; }

DeferFree::DeferFree() { ++drops().busy; }
DeferFree::~DeferFree() { --drops().busy; }

void dropLater(std::unique_ptr<DisplayObject> object) {
    if (object) drops().objects.push_back(std::move(object));
}

void freeDroppedObjects() {
    auto& d = drops();
    if (d.busy > 0) return;
    // A destructor may drop more objects; keep going until none are left.
    while (!d.objects.empty()) {
        auto batch = std::move(d.objects);
        d.objects.clear();
        ++d.busy;
        batch.clear();
        --d.busy;
    }
}

Container::Container() { container_ = true; }

Container::~Container() {
    *lifeToken() = nullptr;  // weak references read null before the children go
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::addChild(std::unique_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::unique_ptr<DisplayObject> child, int index) {
    if (!child) return nullptr;
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    if (raw->enterBelow_) countEnter(raw->enterBelow_);
    if (raw->advancingBelow_) countAdvancing(raw->advancingBelow_);
    bumpTreeGeneration();
    return raw;
}

std::unique_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    return removeChildAt(indexOf(child));
}

std::unique_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    auto out = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    if (out->enterBelow_) countEnter(-out->enterBelow_);
    if (out->advancingBelow_) countAdvancing(-out->advancingBelow_);
    bumpTreeGeneration();
    out->parent_ = nullptr;
    // Once code takes a timeline child off, the timeline no longer claims it.
    out->timelineSlot = -1;
    return out;
}

void Container::dropChild(DisplayObject* child) { dropLater(removeChild(child)); }

bool Container::contains(const DisplayObject* o) const {
    for (; o; o = o->parent())
        if (o == this) return true;
    return false;
}

int Container::indexOf(const DisplayObject* o) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == o) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = indexOf(child);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    auto c = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(c));
    bumpTreeGeneration();
}

DisplayObject* Container::getChildByName(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

DisplayObject* Container::find(const std::string& dottedPath) const {
    return findPath(*this, dottedPath, PathSearch::Children);
}

Rect Container::contentBounds() const {
    Rect r;
    for (auto& c : children_) r = r.united(c->localMatrix().mapRect(c->contentBounds()));
    return r;
}

}  // namespace engine
