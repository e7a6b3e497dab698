#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip_def.h"
#include "engine/display/container.h"

namespace engine {

// A timeline instance. Frames count from 1. Entering a frame (by playback or a goto)
// creates the timeline children that are new there (fresh, at their frame 1, playing),
// keeps those that continue, drops those that end, applies animated keys, applies the
// frame's stop, then runs the frame's scripts. A goto to the frame already shown changes
// only the play state: nothing is made again and no script runs again. A goto asked for
// while a frame is being entered (by its scripts, or by its new children's frame-1
// scripts) is done once that entry is complete.
class Clip : public Container {
public:
    Clip();  // a one-frame clip with no timeline children (for code-built objects)
    explicit Clip(std::shared_ptr<const ClipDef> def);
    ~Clip() override;

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->totalFrames > 0 ? def_->totalFrames : 1; }
    bool isPlaying() const { return playing_; }
    std::string currentLabel() const;       // label at or before the current frame
    std::string currentFrameLabel() const;  // label on the current frame only
    bool hasLabel(const std::string& label) const;
    const ClipDef& def() const { return *def_; }
    const std::shared_ptr<const ClipDef>& defPtr() const { return def_; }

    // Per-instance script (in addition to the symbol's bound scripts).
    void addFrameScript(int frame, FrameScript fn);

    // Engine: one tick of playback (the stage calls this depth first).
    void advance();
    bool willAdvance() const { return playing_ && !busy_ && totalFrames() > 1; }
    // Engine: the tick this clip was made in; it first advances on the tick after.
    uint64_t madeInTick() const { return bornTick_; }
    Clip* asClip() override { return this; }

private:
    struct Deferred {};  // made by a timeline: enters frame 1 once it is on its parent
    Clip(std::shared_ptr<const ClipDef> def, Deferred);
    void adopt(const std::shared_ptr<const ClipDef>& def);
    void setPlaying(bool on);  // every change goes here: the stage counts the playing clips
    void enterFrame(int frame, bool fresh);
    void syncTimelineChildren(int oldFrame, int newFrame);
    int timelineIndex(int slot) const;  // where a new timeline child of that slot goes
    bool runScripts(int frame);  // false if a script freed this clip
    void gotoFrame(int frame, bool play);
    std::string where() const;

    std::shared_ptr<const ClipDef> def_;
    int frame_ = 1;
    bool playing_ = true;
    bool counted_ = false;  // in the advancing count of this subtree and its ancestors
    bool busy_ = false;          // entering a frame: gotos asked for now wait until it is done
    int pendingGoto_ = 0;
    bool pendingPlay_ = false;
    uint64_t bornTick_ = 0;
    std::map<int, std::vector<FrameScript>> ownScripts_;
};

// Reports a goto to a label or frame that does not exist: silent in release builds,
// loud (stderr, and a counter tests can read) in debug builds and tests.
void reportArtGap(const std::string& what);
int artGapCount();
void setArtGapReporting(bool loud);

// Engine: ticks are numbered, so a clip made during a tick is known and left for the next.
uint64_t currentTickNumber();
void startNextTickNumber();

}  // namespace engine
