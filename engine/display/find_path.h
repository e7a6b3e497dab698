#pragma once
#include <string>

namespace engine {

class Container;
class DisplayObject;

// How the first name of a dotted path ("levelUp.scoreBox.btnNext") is looked for below the
// root; every later name is a child by name of the one before.
enum class PathSearch {
    Children,      // a child of the root
    BreadthFirst,  // the first instance of that name, nearest the root first
    TopmostShown,  // the topmost visible instance (the root included), as a press would meet it
};

// Null if the path names nothing (an empty path or an empty name names nothing).
DisplayObject* findPath(const Container& root, const std::string& dottedPath, PathSearch how);

}  // namespace engine
