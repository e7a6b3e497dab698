#pragma once
#include <memory>

#include "engine/app/headless_services.h"
#include "engine/display/stage.h"
#include "engine/render/image.h"
#include "engine/sound/recording_sound_output.h"

namespace engine {

class RasterCache;

// No window, no sound card, a virtual clock: the same Stage the window drives.
class HeadlessApp {
public:
    HeadlessApp();
    ~HeadlessApp();
    Stage& stage() { return *stage_; }
    RecordingSoundOutput& sound() { return *sound_; }
    HeadlessServices& services() { return *services_; }

    void tick(int n = 1);  // ticks the stage and the sound clock
    void deactivate();     // the app loses focus: sound paused, stage told
    void activate();
    std::shared_ptr<Image> screenshot();  // the whole stage as drawn

private:
    std::unique_ptr<RecordingSoundOutput> sound_;
    std::unique_ptr<HeadlessServices> services_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<RasterCache> cache_;  // kept between screenshots
};

}  // namespace engine
