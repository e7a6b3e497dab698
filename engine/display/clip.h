#pragma once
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
// frame's stop, then runs the frame's scripts.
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
    int totalFrames() const;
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
    Clip* asClip() override { return this; }

private:
    void enterFrame(int frame);
    void syncTimelineChildren(int oldFrame, int newFrame);
    void runScripts(int frame);
    void gotoFrame(int frame, bool play);

    std::shared_ptr<const ClipDef> def_;
    int frame_ = 1;
    bool playing_ = true;
    bool inScript_ = false;
    int pendingGoto_ = 0;        // a goto asked for while a script runs, done after it
    bool pendingPlay_ = false;
    std::map<int, std::vector<FrameScript>> ownScripts_;
    std::vector<bool> slotRemovedByCode_;  // timeline children taken off by code
};

// Reports a goto to a label or frame that does not exist: silent in release builds,
// loud (stderr, and a counter tests can read) in debug builds and tests.
void reportArtGap(const std::string& what);
int artGapCount();
void setArtGapReporting(bool loud);

}  // namespace engine
