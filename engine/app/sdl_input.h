#pragma once
// SDL input to the stage: mouse and touch as one pointer, one finger at a time, the back key.
#include <SDL.h>

#include "engine/display/stage.h"

namespace engine {

enum class InputAction { None, ToggleFullScreen };

class SdlInput {
public:
    explicit SdlInput(Stage& stage) : stage_(stage) {}

    // Feeds one event; window size in the units of mouse coordinates.
    InputAction handle(const SDL_Event& e, int windowW, int windowH);
    // Delivers the latest pointer motion: moves are merged to one per drawn frame, and
    // always delivered before a press or release so the order holds.
    void flushMove();
    void releaseAll();  // the app lost focus mid-press

private:
    enum class Source { None, Mouse, Finger };
    void down(Source s, Point p);
    void up(Point p);
    void move(Point p);

    Stage& stage_;
    Source active_ = Source::None;
    SDL_FingerID finger_ = 0;
    bool movePending_ = false;
    Point pendingMove_;
};

}  // namespace engine
