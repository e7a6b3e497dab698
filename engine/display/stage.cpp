#include "engine/display/stage.h"

#include "engine/tween/tween.h"

namespace engine {

namespace {

Stage* currentStage = nullptr;

using Token = std::shared_ptr<DisplayObject*>;

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) { currentStage = this; }

Stage::~Stage() {
    if (currentStage == this) currentStage = nullptr;
    freeDroppedObjects();  // what the last dispatch dropped may point at things dying with us
}

Stage* Stage::current() { return currentStage; }

void Stage::tick() {
    ++ticks_;
    startNextTickNumber();
    {
        DeferFree guard;
        advanceClips(this);
        std::vector<Token> listening;
        collectEnter(this, listening);
        for (auto& t : listening) {
            DisplayObject* o = *t;
            if (!o || o->stage() != this) continue;
            Event e;
            e.type = EventType::Enter;
            e.target = o;
            e.stageX = pointer_.x;
            e.stageY = pointer_.y;
            o->dispatchHere(e);
        }
        tweens().advance(1.0 / tickRate_);
        followPointer();
    }
    freeDroppedObjects();
}

void Stage::advanceClips(DisplayObject* o) {
    if (o->advancingBelow_ == 0) return;  // nothing here would move
    const uint64_t generation = treeGenerationNow();  // o is on the stage now
    if (Clip* c = o->asClip(); c && c->madeInTick() != currentTickNumber() && c->willAdvance()) {
        auto token = o->lifeToken();
        c->advance();
        if (!*token) return;
    }
    Container* self = o->asContainer();
    if (!self) return;
    // Only containers are or hold clips: drawings, texts and pictures (most of a scene) are
    // passed over. The children are noted as they are now; while no child list anywhere
    // changes, each is still alive and still here, so no token or walk to the root is needed.
    const size_t base = walk_.size();
    for (int i = 0; i < self->numChildren(); ++i)
        if (DisplayObject* child = self->childAt(i); child->container_) walk_.push_back({child, child->serial_});
    if (walk_.size() == base) return;
    auto selfToken = self->lifeToken();
    for (size_t k = base; k < walk_.size(); ++k) {
        DisplayObject* child = walk_[k].object;
        if (treeGenerationNow() != generation) {
            // Something moved: skip children dropped or moved away by a script earlier in
            // this walk. A noted child may be freed: only compare its address and serial
            // against the children still here.
            if (!*selfToken) break;
            const uint64_t serial = walk_[k].serial;
            bool here = false;
            for (int i = 0; i < self->numChildren() && !here; ++i)
                here = self->childAt(i) == child && child->serial_ == serial;
            if (!here || self->stage() != this) continue;
        }
        if (child->advancingBelow_) advanceClips(child);
    }
    walk_.resize(base);
}

void Stage::collectEnter(DisplayObject* o, std::vector<std::shared_ptr<DisplayObject*>>& out) {
    if (o->enterBelow_ == 0) return;
    if (o->hasEventListener(EventType::Enter)) out.push_back(o->lifeToken());
    if (Container* c = o->asContainer())
        for (int i = 0; i < c->numChildren(); ++i) collectEnter(c->childAt(i), out);
}

namespace {

// Whether a visible part of the subtree lies under the stage point.
bool anyVisibleHit(const DisplayObject& o, const Matrix& world, Point p, const DisplayObject* skip) {
    if (!o.visible || &o == skip) return false;
    if (world.invertible() && o.hitsOwnShape(world.inverted().apply(p))) return true;
    if (auto* c = o.asContainer())
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            const DisplayObject* ch = c->childAt(i);
            if (anyVisibleHit(*ch, world * ch->localMatrix(), p, skip)) return true;
        }
    return false;
}

// An unnamed drawing, text or picture is not an instance of its own: it belongs to the
// instance that holds it, as raw artwork does.
bool belongsToHolder(const DisplayObject& o) { return !o.asContainer() && o.name.empty(); }

// The object that takes a press at p in this subtree, or null to let it through.
DisplayObject* pickIn(DisplayObject& o, const Matrix& world, Point p, const DisplayObject* skip) {
    if (!o.visible || &o == skip) return nullptr;
    Container* c = o.asContainer();
    if (c && !c->mouseChildren)
        return c->mouseEnabled && anyVisibleHit(o, world, p, skip) ? &o : nullptr;
    if (c)
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            DisplayObject* ch = c->childAt(i);
            Matrix m = world * ch->localMatrix();
            if (belongsToHolder(*ch)) {
                if (c->mouseEnabled && ch->mouseEnabled && anyVisibleHit(*ch, m, p, skip)) return c;
                continue;
            }
            if (auto* hit = pickIn(*ch, m, p, skip)) return hit;
        }
    if (o.mouseEnabled && world.invertible() && o.hitsOwnShape(world.inverted().apply(p)))
        return &o;
    return nullptr;
}

}  // namespace

DisplayObject* Stage::pick(double x, double y) {
    DisplayObject* hit = pickIn(*this, localMatrix(), {x, y}, attached_.get());
    return hit == this ? nullptr : hit;
}

void Stage::dispatchPointer(EventType type, DisplayObject* target) {
    Event e;
    e.type = type;
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    target->dispatchBubbling(e);
}

void Stage::pointerDown(double x, double y) {
    if (down_) return;  // one finger at a time
    down_ = true;
    pointer_ = {x, y};
    followPointer();
    DisplayObject* target = pick(x, y);
    if (!target) target = this;
    pressTarget_ = WeakRef<DisplayObject>(target);
    dispatchPointer(EventType::Press, target);
    freeDroppedObjects();
}

void Stage::pointerUp(double x, double y) {
    if (!down_) return;
    down_ = false;
    pointer_ = {x, y};
    followPointer();
    DisplayObject* target = pick(x, y);
    if (!target) target = this;
    WeakRef<DisplayObject> released(target);
    bool completes = pressTarget_.get() == target;
    pressTarget_.reset();
    dispatchPointer(EventType::Release, target);
    // A release handler may have taken the object away: then nothing was clicked.
    if (completes && released && released->stage() == this)
        dispatchPointer(EventType::Click, released.get());
    freeDroppedObjects();
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    followPointer();
    DisplayObject* target = pick(x, y);
    dispatchPointer(EventType::Move, target ? target : this);
    freeDroppedObjects();
}

namespace {

bool dispatchOnStage(Stage& s, EventType type, Key k) {
    Event e;
    e.type = type;
    e.target = &s;
    e.key = k;
    e.stageX = s.pointer().x;
    e.stageY = s.pointer().y;
    s.dispatchHere(e);
    freeDroppedObjects();
    return e.defaultPrevented();
}

}  // namespace

bool Stage::keyDown(Key k) { return dispatchOnStage(*this, EventType::KeyDown, k); }
void Stage::activate() { dispatchOnStage(*this, EventType::Activate, Key::None); }
void Stage::deactivate() { dispatchOnStage(*this, EventType::Deactivate, Key::None); }

void Stage::attachToPointer(DisplayObject* o) {
    attached_ = WeakRef<DisplayObject>(o);
    followPointer();
}

void Stage::detachFromPointer() { attached_.reset(); }

void Stage::followPointer() {
    DisplayObject* o = attached_.get();
    if (!o || !o->parent()) return;
    Rect b = o->localMatrix().mapRect(o->contentBounds());
    Point want = o->parent()->globalToLocal(pointer_);
    o->x += want.x - (b.x + b.w / 2);
    o->y += want.y - (b.y + b.h / 2);
}

bool Stage::pointerOverButton() const {
    for (DisplayObject* o = const_cast<Stage*>(this)->pick(pointer_.x, pointer_.y); o; o = o->parent())
        if (o->buttonMode) return true;
    return false;
}

}  // namespace engine
