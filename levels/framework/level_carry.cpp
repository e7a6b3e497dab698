// Picking a prop, carrying its double on the pointer, and flying it back after a miss.
#include "engine/display/stage.h"
#include "levels/framework/Level_Mossbury.h"

const Prop* Level_Mossbury::propNamed(const std::string& n) const {
    for (auto& p : props)
        if (p.name == n) return &p;
    return nullptr;
}

// An unknown name is refused; a prop without a condition of its own can be picked.
bool Level_Mossbury::pickable(const std::string& n) {
    const Prop* p = propNamed(n);
    return p && (!p->pickable || p->pickable());
}

// A prop "cup" has its double under the name "Dcup". Null when the level has no such object, which
// makes attachDragObject give up before it changes anything.
engine::DisplayObject* Level_Mossbury::doubleFor(const std::string& prop) {
    return has("D" + prop) ? &obj("D" + prop) : nullptr;
}

// True when one row matches by name, by channel 0's wish (if the row names one) and by frame (if
// above 0). A row that asks for a frame cannot hold for a double that is no clip. onDown asks this
// before a miss: a held double stays on the pointer instead of flying back.
bool Level_Mossbury::isHeld(const engine::DisplayObject& dbl) {
    for (auto& h : heldObjects) {
        if (h.name != dbl.name) continue;
        if (!h.whileWish.empty() && wishOf(0) != h.whileWish) continue;
        if (h.onFrame > 0) {
            auto* c = dynamic_cast<const engine::Clip*>(&dbl);
            if (!c || c->currentFrame() != h.onFrame) continue;
        }
        return true;
    }
    return false;
}

// Picks the prop named by `str`, the last pressed instance. All refusals come before the first
// change, so a refused pick leaves the prop, hand and hint as they were.
void Level_Mossbury::attachDragObject() {
    if (dragObject || endGame || !canPick) return;
    const Prop* p = propNamed(str);
    engine::DisplayObject* dbl = p ? doubleFor(str) : nullptr;
    if (!dbl || !has(str)) return;

    engine::DisplayObject& prop = obj(str);
    targetObject = &prop;
    // A stack stays in view and moves on one frame, a single prop is hidden. onMotionFinish undoes
    // this step, so the two must change together.
    if (p->stack) clip(str).nextFrame();
    else prop.visible = false;

    dragObject = dbl;
    playEffects("click");
    clip("bigHand").visible = false;
    actProp();
    // actProp may have changed the double (its frame) but not taken it away.
    if (!dragObject) return;
    // The double now lies under the pointer. Unless it and its children stop taking presses, it
    // would catch the next press itself and the target below would not be found.
    dbl->mouseEnabled = false;
    if (auto* c = dbl->asContainer()) c->mouseChildren = false;
    if (auto* s = stage()) s->attachToPointer(dbl);
    hideMouse();
}

// Ends the carry after a snap-back. The double is parked off the left edge before its handle is
// cleared. After the level's end the hand stays away, since the early return skips attachHand.
void Level_Mossbury::removeDragObject() {
    if (auto* d = dragObject.get()) {
        if (auto* s = stage(); s && s->attached() == d) s->detachFromPointer();
        d->x = -300;
        dragObject.reset();
    }
    if (endGame) return;
    showHand = true;
    attachHand();
}

// Needs `dragObject` to be set, which setTweenValue checks. The first row that fits wins, and a
// frame of 0 fits any frame, so rows with frames belong before a general row for the same double.
// With no row it is the prop's own place; with no prop the double stays where it is.
engine::Point Level_Mossbury::snapBackDestination() {
    engine::DisplayObject* d = dragObject.get();
    engine::DisplayObject* prop = targetObject.get();
    auto* propClip = prop ? prop->asClip() : nullptr;
    auto* dblClip = d->asClip();
    for (auto& row : snapBacks) {
        if (row.dbl != d->name) continue;
        if (row.propFrame && (!propClip || propClip->currentFrame() != row.propFrame)) continue;
        if (row.doubleFrame && (!dblClip || dblClip->currentFrame() != row.doubleFrame)) continue;
        return toSceneOf(*d, localToGlobal({row.x, row.y}));
    }
    if (!prop || !prop->parent()) return {d->x, d->y};
    return toSceneOf(*d, prop->parent()->localToGlobal({prop->x, prop->y}));
}

void Level_Mossbury::setTweenValue() {
    engine::DisplayObject* d = dragObject.get();
    if (!d || !t1 || !t2) return;
    // Detached first, so that the pointer and the tweens do not both move the double.
    if (auto* s = stage(); s && s->attached() == d) s->detachFromPointer();

    engine::Point from = toSceneOf(*d, press_);
    engine::Point to = snapBackDestination();
    tweenTarget_ = d;
    t1->retarget(from.x, to.x, 0.4);
    t2->retarget(from.y, to.y, 0.4);

    playEffects("drop");
    // The first character's idle clock starts again, so an idle step does not follow close on the
    // miss.
    if (!characters.empty()) waitTime(0) = 0;
    missReaction();
}

void Level_Mossbury::onMotionFinish() {
    engine::DisplayObject* prop = targetObject.get();
    if (!prop) return;
    prop->mouseEnabled = true;
    if (auto* c = prop->asContainer()) c->mouseChildren = false;
    const Prop* p = propNamed(prop->name);
    if (p && p->stack) {
        if (auto* c = prop->asClip()) c->prevFrame();
    } else {
        prop->visible = true;
    }
    // Done while `dragObject` is still set, so code that asks what is carried, as
    // restoreCarriedHints does, still finds the double.
    restoreHint();
    targetObject.reset();
    removeDragObject();
}

void Level_Mossbury::attachHand() {
    if (!params.handFollows || !showHand || !has("bigHand")) return;
    engine::DisplayObject& hand = obj("bigHand");
    auto* s = stage();
    if (!s) return;
    engine::Point p = toSceneOf(hand, s->pointer());
    hand.x = p.x;
    hand.y = p.y;
    hand.visible = true;
}

void Level_Mossbury::showMouse() {
    if (auto* s = stage()) s->systemPointerVisible = true;
}
