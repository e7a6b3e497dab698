// Frame cost of the busy stage: composed from cached rasters versus redrawn as vectors.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "busy_stage.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/composing_painter.h"

using namespace engine;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The stage stretched over a window as the app does: uniform scale, centred.
Matrix windowMatrix(int w, int h) {
    // For 1920x1080 the scale is min(2.4, 2.25) = 2.25, so the stage is 1800 wide with 60 pixels
    // free on either side.
    double s = std::min(w / 800.0, h / 480.0);
    return Matrix::translate((w - 800 * s) / 2, (h - 480 * s) / 2) * Matrix::scale(s, s);
}

void composeFrames(benchmark::State& st) {
    int w = int(st.range(0)), h = int(st.range(1));
    bench::BusyStage busy;
    Image target(w, h);
    RasterCache cache;
    Matrix base = windowMatrix(w, h);
    cache.setWindowScale(base.maxScale());
    // The compositor and painter are new each frame; the cache outside is what carries rasters
    // from one frame to the next.
    auto frame = [&] {
        CairoCompositor out(target);
        out.clear(kWhite);
        ComposingPainter p(cache, out);
        paintTree(busy.stage, p, base);
        out.flush();
        cache.endFrame();
    };
    frame();  // the first frame fills the cache, as a level's first frame does
    for (auto _ : st) {
        // Moving the stage on is left out of the time, so only the drawing is measured.
        st.PauseTiming();
        busy.tick();
        st.ResumeTiming();
        frame();
    }
    st.counters["shapes"] = busy.shapes;
    st.counters["clips"] = busy.clips;
    st.counters["texts"] = double(busy.texts.size());
}

void redrawFrames(benchmark::State& st) {
    int w = int(st.range(0)), h = int(st.range(1));
    bench::BusyStage busy;
    Image target(w, h);
    Matrix base = windowMatrix(w, h);
    // No frame is drawn beforehand, as this way of drawing has no cache to fill.
    for (auto _ : st) {
        st.PauseTiming();
        busy.tick();
        st.ResumeTiming();
        // Clearing is timed here too, as it is in the composed frame.
        std::fill(target.pixels.begin(), target.pixels.end(), kWhite);
        DirectCairoPainter p(target);
        paintTree(busy.stage, p, base);
        p.flush();
    }
}

// main() looks results up by name and size, as in "compose/800/480", and reads them as
// milliseconds, so names, sizes and unit must change together with it.
BENCHMARK(composeFrames)->Name("compose")->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(redrawFrames)->Name("redraw")->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time (the median when repeated) to set them side by side.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            if (r.error_occurred) continue;
            // This name lacks the "_median" suffix, so single runs and their median share a key.
            std::string name = r.run_name.str();
            // Other aggregates, such as the mean, are passed over; among single runs the last one
            // stays.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration)
                last[name] = r.GetAdjustedRealTime();
        }
    }
    // Gives 0 for a benchmark that did not run or failed.
    double ms(const std::string& n) const {
        if (auto it = median.find(n); it != median.end()) return it->second;
        auto it = last.find(n);
        return it == last.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> median, last;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Summary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    benchmark::Shutdown();
    auto get = [&](const std::string& n) { return s.ms(n); };
    std::printf("\n");
    for (const char* size : {"800/480", "1920/1080"}) {
        double c = get(std::string("compose/") + size);
        double r = get(std::string("redraw/") + size);
        // A benchmark filtered out on the command line leaves 0 here, and its size is skipped
        // instead of divided by.
        if (c <= 0 || r <= 0) continue;
        std::printf("frame %-9s composed %7.3f ms, redrawn %7.3f ms, composing %5.1fx faster (goal >= 5x)\n",
                    size, c, r, r / c);
    }
    // The limit is 1000 / 60 / 8, about 2.08 ms.
    if (double c = get("compose/800/480"); c > 0)
        std::printf("frame 800/480 composed in %.3f ms (goal < 2.08 ms, 1/8 of a 60 Hz frame): %s\n", c,
                    c < 2.08 ? "met" : "NOT met");
    // A missed goal is only printed; the exit status stays 0.
    return 0;
}
