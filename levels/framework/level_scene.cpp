// Finding scene objects by instance name, and the small verbs acts are written with.
#include "engine/display/find_path.h"
#include "engine/display/stage.h"
#include "game/Container_Mossbury.h"
#include "game/Mossbury.h"
#include "levels/framework/Level_Mossbury.h"

namespace {

// Stand-ins for objects the art lacks: detached, so whatever an act does to them is unseen.
engine::Clip& missingClip() {
    static engine::Clip standIn;
    return standIn;
}
engine::Text& missingText() {
    static engine::Text standIn;
    return standIn;
}

}  // namespace

engine::DisplayObject* Level_Mossbury::cached(const std::string& path) {
    // Acts ask for the same few names every tick: one hash look-up while the object lives
    // in the scene. A timeline that left the object's frames took it out, and a fresh one
    // may stand in its place.
    auto it = found_.find(path);
    if (it != found_.end())
        if (engine::DisplayObject* o = it->second.get(); o && contains(o)) return o;
    engine::DisplayObject* o = engine::findPath(*this, path, engine::PathSearch::BreadthFirst);
    if (o) found_[path] = engine::WeakRef<engine::DisplayObject>(o);
    return o;
}

bool Level_Mossbury::has(const std::string& path) { return cached(path) != nullptr; }

engine::DisplayObject& Level_Mossbury::obj(const std::string& path) {
    if (auto* o = cached(path)) return *o;
    engine::reportArtGap(name + ": no object " + path);
    return missingClip();
}

engine::Clip& Level_Mossbury::clip(const std::string& path) {
    if (auto* o = cached(path))
        if (auto* c = o->asClip()) return *c;
    engine::reportArtGap(name + ": no clip " + path);
    return missingClip();
}

engine::Text& Level_Mossbury::text(const std::string& path) {
    if (auto* o = cached(path))
        if (auto* t = dynamic_cast<engine::Text*>(o)) return *t;
    engine::reportArtGap(name + ": no text field " + path);
    return missingText();
}

bool Level_Mossbury::carrying(const std::string& dbl) const {
    return dragObject && dragObject->name == dbl;
}

bool Level_Mossbury::bubbleAtCanAct(int channel) {
    if (channel < 0 || channel >= int(wishChannels.size())) return false;
    return clip(wishChannels[size_t(channel)].bubble).currentLabel() == "canAct";
}

bool Level_Mossbury::wishReady(const std::string& wish, int channel) {
    return wishOf(channel) == wish && bubbleAtCanAct(channel);
}

void Level_Mossbury::announce(const std::string& wish, int channel) {
    WishChannel& ch = wishChannel(channel);
    ch.action = wish;
    ch.show = true;
}

void Level_Mossbury::hideBubble(int channel) {
    if (channel < 0 || channel >= int(wishChannels.size())) return;
    clip(wishChannels[size_t(channel)].bubble).gotoAndStop(1);
}

bool Level_Mossbury::pressedOn(const std::string& path) {
    return has(path) && obj(path).hitTestPoint(press_.x, press_.y, true);
}

void Level_Mossbury::carry(const std::string& dbl) {
    if (!has(dbl)) {
        engine::reportArtGap(name + ": no double " + dbl);
        return;
    }
    engine::DisplayObject& d = obj(dbl);
    dragObject = &d;
    d.mouseEnabled = false;
    if (auto* c = d.asContainer()) c->mouseChildren = false;
    if (auto* s = stage()) s->attachToPointer(&d);
}

void Level_Mossbury::sensitive(const std::string& path, bool on) { obj(path).mouseEnabled = on; }

void Level_Mossbury::park(const std::string& path, double x) { obj(path).x = x; }

void Level_Mossbury::hint(int frame) { clip("hand1").gotoAndStop(frame); }

int Level_Mossbury::hintFrame() { return clip("hand1").currentFrame(); }

engine::Point Level_Mossbury::toSceneOf(const engine::DisplayObject& o, engine::Point p) const {
    return o.parent() ? o.parent()->globalToLocal(p) : p;
}

Mossbury* Level_Mossbury::root() const {
    // The root is the parent of the level's container.
    auto* container = dynamic_cast<Container_Mossbury*>(parent());
    return container ? dynamic_cast<Mossbury*>(container->parent()) : nullptr;
}
