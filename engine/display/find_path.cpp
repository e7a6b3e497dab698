/*
 * Resolves a dotted name path to an object on the display tree. The search mode governs the first
 * name; later names step from child to child. There is no backtracking: if the first match lacks
 * the next name, the result is null even when another match has it.
 */
#include "engine/display/find_path.h"

#include <deque>
#include <vector>

#include "engine/display/container.h"

namespace engine {
namespace {

// Keeps empty pieces, so "a..b" gives three parts and an empty path gives one; the caller can rely
// on parts[0].
std::vector<std::string> names(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

DisplayObject* breadthFirst(const Container& root, const std::string& name) {
    std::deque<const Container*> queue{&root};
    while (!queue.empty()) {
        const Container* c = queue.front();
        queue.pop_front();
        for (int i = 0; i < c->numChildren(); ++i) {
            DisplayObject* o = c->childAt(i);
            // Testing names before queueing deeper containers makes the shallowest match win, then
            // child order. The root itself is not tested.
            if (o->name == name) return o;
            if (auto* inner = o->asContainer()) queue.push_back(inner);
        }
    }
    return nullptr;
}

// Later children lie above earlier ones, and a child above its parent.
DisplayObject* topmostShown(DisplayObject& o, const std::string& name) {
    if (auto* c = o.asContainer())
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            DisplayObject* child = c->childAt(i);
            // A hidden child rules out its whole subtree.
            if (!child || !child->visible) continue;
            if (auto* hit = topmostShown(*child, name)) return hit;
        }
    return o.name == name ? &o : nullptr;
}

}  // namespace

DisplayObject* findPath(const Container& root, const std::string& dottedPath, PathSearch how) {
    std::vector<std::string> parts = names(dottedPath);
    // Unnamed objects have an empty name and could otherwise match.
    for (const auto& part : parts)
        if (part.empty()) return nullptr;
    DisplayObject* o = nullptr;
    switch (how) {
        case PathSearch::Children: o = root.getChildByName(parts[0]); break;
        case PathSearch::BreadthFirst: o = breadthFirst(root, parts[0]); break;
        case PathSearch::TopmostShown: o = topmostShown(const_cast<Container&>(root), parts[0]); break;
    }
    for (size_t i = 1; o && i < parts.size(); ++i) {
        auto* c = o->asContainer();
        o = c ? c->getChildByName(parts[i]) : nullptr;
    }
    return o;
}

}  // namespace engine
