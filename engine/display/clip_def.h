#pragma once
// A symbol's timeline as loaded from an art file: shared and immutable once loaded,
// beside each instance's own playhead (Clip).
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/drawing.h"

namespace engine {

class Clip;
struct ClipDef;

enum class Ease { Linear, EaseOut, EaseIn, EaseInOut, Hold };

// A keyframe of one child instance: the transform it has on that frame. Between two keys
// the transform is interpolated with the earlier key's easing.
struct ChildKey {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    Ease ease = Ease::Linear;
    int childFrame = 0;  // > 0: a symbol child shows this frame and stops (poses, faces)
};

// One child instance of a timeline, present on frames [from, to]. Leaving the range and
// coming back creates a fresh instance; moving within it keeps the same instance.
struct ChildDef {
    enum class Kind { Symbol, Drawing, Text };
    Kind kind = Kind::Drawing;
    std::string name;                            // instance name ("" = unnamed)
    int from = 1, to = 1;
    std::vector<ChildKey> keys;                  // at least one; sorted by frame
    std::shared_ptr<const ClipDef> symbol;       // Kind::Symbol
    std::shared_ptr<const Drawing> drawing;      // Kind::Drawing
    std::string text;                            // Kind::Text: initial string
    TextStyle textStyle;                         // Kind::Text
    bool mouseEnabled = true;
    std::optional<bool> mouseChildren;           // overrides the symbol's own setting
    bool buttonMode = false;

    bool animated() const { return keys.size() > 1; }
    ChildKey keyAt(int frame) const;  // interpolated transform on a frame in [from, to]
};

using FrameScript = std::function<void(Clip&)>;

struct ClipDef {
    std::string name;     // symbol name
    std::string file;     // art file it came from
    int totalFrames = 1;
    std::map<int, std::string> labels;  // frame -> label
    std::set<int> stopFrames;           // "frame N stops"
    std::vector<ChildDef> children;     // bottom first
    bool mouseChildren = true;          // false for single-target symbols (buttons, characters)
    bool buttonMode = false;
    // Game code bound to frames when the module starts (see ArtLibrary::bindScript).
    std::map<int, std::vector<FrameScript>> scripts;

    int frameOfLabel(const std::string& label) const;  // 0 if none
    // Whether stepping on to this frame from the one before it (from the last, onto frame 1)
    // starts, ends or moves any child: most steps of most timelines do none of these.
    bool stepChangesChildren(int frame) const;

private:
    // Worked out on the first step asked about; a copy works it out again for itself.
    struct StepTable {
        StepTable() = default;
        StepTable(const StepTable&) {}
        StepTable& operator=(const StepTable&) = delete;
        std::once_flag once;
        std::vector<bool> changes;  // by frame, 1-based
    };
    mutable StepTable steps_;
};

}  // namespace engine
