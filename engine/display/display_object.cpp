#include "engine/display/display_object.h"

#include <algorithm>

#include "engine/display/container.h"
#include "engine/display/stage.h"

namespace engine {

namespace {
uint64_t nextSerial = 0;
}  // namespace

DisplayObject::DisplayObject() : self_(std::make_shared<DisplayObject*>(this)), serial_(++nextSerial) {}

DisplayObject::~DisplayObject() { *self_ = nullptr; }

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    if (Stage* s = Stage::current(); o == s) return s;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::countEnter(int delta) {
    for (DisplayObject* o = this; o; o = o->parent_) o->enterBelow_ += delta;
}

void DisplayObject::countAdvancing(int delta) {
    for (DisplayObject* o = this; o; o = o->parent_) o->advancingBelow_ += delta;
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::compose(x, y, scaleX, scaleY, rotation);
}

Matrix DisplayObject::worldMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return worldMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix m = worldMatrix();
    if (space) m = space->worldMatrix().inverted() * m;
    Rect r = contentBounds();
    if (r.empty()) {
        Point o = m.apply({r.x, r.y});
        return {o.x, o.y, 0, 0};
    }
    return m.mapRect(r);
}

namespace {

// Hidden objects still count here (only the pointer pick skips them), so code can test
// against hidden hit areas.
bool shapeHitsUnder(const DisplayObject& o, const Matrix& world, Point stage) {
    if (world.invertible() && o.hitsOwnShape(world.inverted().apply(stage))) return true;
    if (auto* c = o.asContainer())
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            const DisplayObject* ch = c->childAt(i);
            if (shapeHitsUnder(*ch, world * ch->localMatrix(), stage)) return true;
        }
    return false;
}

}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        Rect b = boundsIn(nullptr);
        return !b.empty() && b.contains({stageX, stageY});
    }
    return shapeHitsUnder(*this, worldMatrix(), {stageX, stageY});
}

void DisplayObject::addEventListener(EventType type, Listener fn, const void* owner) {
    if (owner)
        for (auto& e : listeners_)
            if (e.type == type && e.owner == owner) return;
    listeners_.push_back({type, owner, std::make_shared<Listener>(std::move(fn))});
    if (type == EventType::Enter) countEnter(1);
}

void DisplayObject::removeEventListener(EventType type, const void* owner) {
    auto removed = std::erase_if(listeners_, [&](const Entry& e) { return e.type == type && e.owner == owner; });
    if (type == EventType::Enter && removed) countEnter(-int(removed));
}

bool DisplayObject::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.type == type; });
}

void DisplayObject::dispatchHere(Event& e) {
    // Listeners may add or remove listeners, or free this object: run a copy of the list,
    // skipping any taken off meanwhile.
    std::vector<std::shared_ptr<Listener>> run;
    for (auto& l : listeners_)
        if (l.type == e.type) run.push_back(l.fn);
    if (run.empty()) return;
    DeferFree guard;
    auto alive = self_;
    for (auto& fn : run) {
        if (!*alive) return;
        bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                 [&](const Entry& l) { return l.fn == fn; });
        if (!still) continue;
        e.currentTarget = this;
        (*fn)(e);
    }
}

void DisplayObject::dispatchBubbling(Event& e) {
    e.target = this;
    // The chain is fixed at the start: a listener that moves or frees objects does not
    // change who hears this event.
    std::vector<std::shared_ptr<DisplayObject*>> chain;
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(o->self_);
    DeferFree guard;
    for (auto& token : chain) {
        if (!*token) continue;
        (*token)->dispatchHere(e);
        if (e.propagationStopped()) break;
    }
}

}  // namespace engine
