#pragma once
// The page's pointer to the stage: mouse, touch and pen as one pointer, one at a time, moves
// merged to one per drawn frame and always delivered before a press or release.
#include "engine/display/stage.h"

namespace engine {

class WebInput {
public:
    enum class Source { None, Mouse, Touch };
    explicit WebInput(Stage& stage) : stage_(stage) {}

    // Points in stage coordinates.
    void down(Source s, Point p);
    void up(Source s, Point p);
    void move(Source s, Point p);
    void flushMove();
    void releaseAll();  // the page was hidden mid-press
    void back();
    int presses() const { return presses_; }

private:
    Stage& stage_;
    Source active_ = Source::None;
    bool movePending_ = false;
    Point pendingMove_;
    int presses_ = 0;
};

}  // namespace engine
