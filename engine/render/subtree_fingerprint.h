#pragma once
// What a subtree looks like, as one number: equal numbers on two frames mean the same picture.
#include <cstdint>
#include <optional>

namespace engine {

class DisplayObject;

struct SubtreeSummary {
    uint64_t fingerprint = 0;
    int drawn = 0;  // shapes, texts and bitmaps that show
};

// Nothing when the subtree holds a kind of object whose drawing we cannot vouch for (a game
// class with its own paintSelf) or more than `limit` objects.
std::optional<SubtreeSummary> summarise(const DisplayObject& root, int limit);

}  // namespace engine
