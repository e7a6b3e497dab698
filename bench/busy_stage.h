#pragma once
#include <memory>
#include <vector>

#include "engine/display/stage.h"
#include "engine/display/text.h"

namespace bench {

// A stage as busy as the busiest level: a room, 300 vector props (a quarter of them turning,
// growing and drifting every tick), 10 text boxes and 20 animated clips (rigged characters
// swaying and waving, bouncing balls).
struct BusyStage {
    BusyStage();
    void tick();  // one game tick: clips play, props drift, a score changes now and then
    engine::Stage stage;
    std::vector<engine::DisplayObject*> moving;
    std::vector<engine::Text*> texts;
    int shapes = 0, clips = 0;
    int ticks = 0;
};

}  // namespace bench
