#include "engine/app/headless_app.h"

#include "engine/app/runtime.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/composing_painter.h"

namespace engine {

HeadlessApp::HeadlessApp()
    : sound_(std::make_unique<RecordingSoundOutput>()),
      services_(std::make_unique<HeadlessServices>()),
      stage_(std::make_unique<Stage>()),
      cache_(std::make_unique<RasterCache>()) {
    setSoundOutput(sound_.get());
    setServices(services_.get());
}

HeadlessApp::~HeadlessApp() {
    // The stage goes first: objects freed with it may still stop their sounds.
    stage_.reset();
    if (&soundOutput() == sound_.get()) setSoundOutput(nullptr);
    if (&engine::services() == services_.get()) setServices(nullptr);
}

void HeadlessApp::tick(int n) {
    for (int i = 0; i < n; ++i) {
        // Sound runs on between ticks, as a device mixes while the game waits.
        sound_->advanceMs(1000.0 / stage_->tickRate());
        stage_->tick();
    }
}

void HeadlessApp::deactivate() {
    sound_->pauseAll(true);
    stage_->deactivate();
}

void HeadlessApp::activate() {
    stage_->activate();
    sound_->pauseAll(false);
}

std::shared_ptr<Image> HeadlessApp::screenshot() {
    auto img = std::make_shared<Image>(stage_->width(), stage_->height(), 0xFFFFFFFFu);
    {
        CairoCompositor out(*img);
        ComposingPainter painter(*cache_, out, Rect{0, 0, double(img->width), double(img->height)});
        paintTree(*stage_, painter, Matrix{});
        out.flush();
    }
    cache_->endFrame();
    img->touch();
    return img;
}

}  // namespace engine
