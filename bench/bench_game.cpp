// One game tick at the busiest moment of Levels 1 to 4 against drawing one frame of it; a
// whole level played by its bot without a window, and the whole day from the menu to the
// win screen, in game time per wall time.
//
// The busiest moment is chosen by a count, not by a timing, so every run measures the same
// one: the bot plays the whole level once (seeded, so the play is the same each time) and,
// after each tick, counts the display objects that are shown (visible, as are all their
// parents): what a frame walks and draws. The wish with the most of them on average over its
// ticks is the busiest (the earlier wish on a tie). Each repetition then plays a fresh game to
// the start of that wish and times the next kTicks ticks (the bot goes on playing, untimed)
// or the frames drawn after them.
// The autoplay figure is the driver's `autoplay` loop (a bot decision, a tick) run here,
// where the ticks can be counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/headless_app.h"
#include "engine/art/art_library.h"
#include "engine/platform/random.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/composing_painter.h"
#include "game/Container_Mossbury.h"
#include "game/Mossbury.h"
#include "game/script_bindings.h"
#include "host/game_art.h"
#include "levels/framework/LevelTiming.h"
#include "levels/framework/Level_Mossbury.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTicks = 240;          // 10 s of play at 24 ticks a second
constexpr int kLevelTicks = 200000;  // the bot's allowance for the whole level

bool loadArtOnce() {
    static int state = 0;  // 0 not tried, 1 loaded, 2 failed
    if (state == 0) {
        std::string error;
        state = loadGameArt(error) ? 1 : 2;
        if (state == 2) std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        for (const auto& e : bindGameScripts()) std::fprintf(stderr, "bench_game: %s\n", e.c_str());
    }
    return state == 1;
}

// The game as the module runs it, without a window: menu, tutorial page, the level.
class Game {
public:
    explicit Game(int levelNumber = 1) {
        engine::seedRandom(1);  // the driver's default seed: the same play as `mossbury-play`
        Mossbury::resetSharedState();
        Mossbury::currentLevel = levelNumber;
        LevelTiming::timed = false;
        root_ = app_.stage().add(std::make_unique<Mossbury>());
        root_->Main();
        app_.tick();
        pressOn("BtnPlay");
        for (int i = 0; i < 200 && root_->shownScreen() != "tutorial"; ++i) app_.tick();
        app_.tick(30);
        pressOn("btnStart");
        for (int i = 0; i < 200 && !step_(); ++i) app_.tick();
    }
    ~Game() {
        app_.stage().detachFromPointer();
        app_.stage().dropChild(root_);
        engine::freeDroppedObjects();
        Mossbury::resetSharedState();
    }

    Step_Mossbury* step_() const {
        auto* c = root_->levelContainer();
        return c ? c->step : nullptr;
    }
    Level_Mossbury* level() const { return dynamic_cast<Level_Mossbury*>(step_()); }
    // Whether the shown level is up to its level-up pop-up.
    bool poppedUp() const {
        auto* l = dynamic_cast<Level_Mossbury*>(step_());
        return l && l->levelPop;
    }
    // The driver's autoplay: a bot decision, then a tick, until the bot is done.
    long autoplay() {
        long ticks = 0;
        for (auto* s = step_(); s && ticks < kLevelTicks && s->autoplayStep(); s = step_()) {
            app_.tick();
            ++ticks;
        }
        return ticks;
    }
    // The first wish any bubble has: the main character's, else another speaker's task.
    std::string wish() const {
        auto* l = level();
        for (int ch = 0; l && ch < l->wishChannelCount(); ++ch)
            if (!l->wishOf(ch).empty()) return l->wishOf(ch);
        return "";
    }
    bool finished() const { return !level() || level()->levelPop; }
    // The bot's decision (untimed by the callers), then one tick, timed.
    double step() {
        if (level()) level()->autoplayStep();
        auto t0 = Clock::now();
        app_.tick();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
    bool playTo(const std::string& wish) {
        for (int i = 0; i < kLevelTicks && !finished(); ++i) {
            if (this->wish() == wish) return true;
            step();
        }
        return this->wish() == wish;
    }
    // The whole day on from here: each level played by its bot, its pop-up's Next (or the
    // friendly page's) pressed, until the win screen.
    long playDay() {
        long ticks = 0;
        while (ticks < 4 * kLevelTicks && root_->shownScreen() != "win") {
            Step_Mossbury* s = step_();
            if (s && !s->autoplayStep()) {
                engine::DisplayObject* next = s->find("levelUp.scoreBox.btnNext");
                if (!next) next = s->find("btnNext");  // the friendly page of a level to come
                if (next && next->onStage()) press(*next);
            } else if (!s) {
                pressOn("btnStart");
            }
            app_.tick();
            ++ticks;
        }
        return root_->shownScreen() == "win" ? ticks : 0;
    }
    engine::Stage& stage() { return app_.stage(); }

private:
    void pressOn(const char* name) {
        for (int i = root_->numChildren() - 1; i >= 0; --i) {
            auto* c = root_->childAt(i)->asContainer();
            engine::DisplayObject* o = c ? c->find(name) : nullptr;
            if (!o) continue;
            press(*o);
            return;
        }
    }
    // At the first point of a grid over the object where a press reaches the object itself;
    // failing that, at its middle.
    void press(engine::DisplayObject& o) {
        engine::Rect b = o.boundsIn(nullptr);
        engine::Point at{b.x + b.w / 2, b.y + b.h / 2};
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j) {
                engine::Point p{b.x + b.w * i / 8, b.y + b.h * j / 8};
                if (app_.stage().pick(p.x, p.y) == &o) at = p, i = j = 8;
            }
        app_.stage().pointerDown(at.x, at.y);
        app_.stage().pointerUp(at.x, at.y);
    }

    engine::HeadlessApp app_;
    Mossbury* root_ = nullptr;
};

// Display objects in the tree: what a tick walks.
int countObjects(const engine::DisplayObject& o) {
    int n = 1;
    if (auto* c = o.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) n += countObjects(*c->childAt(i));
    return n;
}

// Display objects shown (visible, under visible parents): what a frame draws.
int countShown(const engine::DisplayObject& o) {
    if (!o.visible) return 0;
    int n = 1;
    if (auto* c = o.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) n += countShown(*c->childAt(i));
    return n;
}

struct Busiest {
    std::string wish;
    double meanShown = 0;  // display objects shown after a tick of that wish, on average
    long wishTicks = 0;  // how long the bot spent on that wish
    long levelTicks = 0;
    bool finished = false;
    std::string lastWish;  // where the bot was when the play ended
};

const Busiest& busiest(int levelNumber) {
    static std::map<int, Busiest> found;
    if (auto it = found.find(levelNumber); it != found.end()) return it->second;
    Busiest& b = found[levelNumber];
    b = [levelNumber] {
        Busiest out;
        if (!loadArtOnce()) return out;
        Game g(levelNumber);
        if (!g.level()) return out;
        // Each wish in the order the bot met it, with its shown objects summed over its ticks.
        std::vector<std::string> order;
        std::map<std::string, std::pair<double, long>> load;  // wish -> objects, ticks
        for (; out.levelTicks < kLevelTicks && !g.finished(); ++out.levelTicks) {
            std::string w = g.wish();
            g.step();
            auto [it, fresh] = load.try_emplace(w);
            if (fresh) order.push_back(w);
            it->second.first += countShown(g.stage());
            ++it->second.second;
        }
        out.finished = g.finished();
        out.lastWish = g.wish();
        for (const std::string& w : order) {
            const auto& [objects, ticks] = load[w];
            // Too short a moment to time steadily, or the opening before the first wish,
            // which a fresh game cannot be played "to the start of".
            if (ticks < kTicks / 4 || w.empty()) continue;
            double mean = objects / double(ticks);
            if (mean > out.meanShown) out.wish = w, out.meanShown = mean, out.wishTicks = ticks;
        }
        return out;
    }();
    return b;
}

void tickAtBusiest(benchmark::State& st) {
    const int levelNumber = int(st.range(0));
    const Busiest& b = busiest(levelNumber);
    if (b.wish.empty()) return st.SkipWithError("the level could not be played");
    Game g(levelNumber);
    if (!g.playTo(b.wish)) return st.SkipWithError(("the bot did not reach " + b.wish).c_str());
    const int objects = countObjects(g.stage());
    for (auto _ : st) st.SetIterationTime(g.step());
    st.counters["objects"] = objects;
    st.SetLabel(b.wish);
}

void frameAtBusiest(benchmark::State& st) {
    const int levelNumber = int(st.range(0));
    const Busiest& b = busiest(levelNumber);
    if (b.wish.empty()) return st.SkipWithError("the level could not be played");
    Game g(levelNumber);
    if (!g.playTo(b.wish)) return st.SkipWithError(("the bot did not reach " + b.wish).c_str());
    engine::Image target(800, 480);
    engine::RasterCache cache;
    cache.setWindowScale(1);
    auto draw = [&] {
        auto t0 = Clock::now();
        engine::CairoCompositor out(target);
        out.clear(0xFFFFFFFFu);
        engine::ComposingPainter p(cache, out);
        engine::paintTree(g.stage(), p, engine::Matrix());
        out.flush();
        cache.endFrame();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    draw();  // the first frame fills the cache, as the level's first frame did
    for (auto _ : st) {
        g.step();
        st.SetIterationTime(draw());
    }
    st.SetLabel(b.wish);
}

// A whole level from its first tick to the level-up pop-up; one play a repetition.
void autoplayLevel(benchmark::State& st) {
    if (!loadArtOnce()) return st.SkipWithError("the art did not load");
    const int levelNumber = int(st.range(0));
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto g = std::make_unique<Game>(levelNumber);
        if (!g->step_()) {
            st.ResumeTiming();
            return st.SkipWithError("the level did not start");
        }
        st.ResumeTiming();
        auto t0 = Clock::now();
        long ticks = g->autoplay();
        const double rate = g->stage().tickRate();
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        st.SetIterationTime(wall);
        st.PauseTiming();
        bool done = g->poppedUp();
        g.reset();
        st.ResumeTiming();
        if (!done)
            return st.SkipWithError(ticks == 0 ? "no level bot yet" : "the bot did not reach the level-up pop-up");
        gameSeconds += double(ticks) / rate;
        wallSeconds += wall;
    }
    st.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    st.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}

// The whole day: menu, each level by its bot (a friendly page by its Next), to the win screen.
void autoplayDay(benchmark::State& st) {
    if (!loadArtOnce()) return st.SkipWithError("the art did not load");
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto g = std::make_unique<Game>(1);
        st.ResumeTiming();
        auto t0 = Clock::now();
        long ticks = g->playDay();
        const double rate = g->stage().tickRate();
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        st.SetIterationTime(wall);
        st.PauseTiming();
        g.reset();
        st.ResumeTiming();
        if (ticks == 0) return st.SkipWithError("the day did not reach the win screen");
        gameSeconds += double(ticks) / rate;
        wallSeconds += wall;
    }
    st.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    st.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}

BENCHMARK(autoplayLevel)->Name("autoplay")->ArgName("level")->DenseRange(1, 4)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(autoplayDay)->Name("autoplay_day")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tickAtBusiest)->Name("level1_tick")->Arg(1)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAtBusiest)->Name("level1_frame")->Arg(1)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(tickAtBusiest)->Name("level2_tick")->Arg(2)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAtBusiest)->Name("level2_frame")->Arg(2)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(tickAtBusiest)->Name("level3_tick")->Arg(3)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAtBusiest)->Name("level3_frame")->Arg(3)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(tickAtBusiest)->Name("level4_tick")->Arg(4)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(frameAtBusiest)->Name("level4_frame")->Arg(4)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time and counters (the median when repeated), and why any failed.
class Summary : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double time = 0;
        std::map<std::string, double> counters;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            std::string name = r.run_name.str();
            if (r.error_occurred) {
                errors[name] = r.error_message;
                continue;
            }
            bool med = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!med && r.run_type != Run::RT_Iteration) continue;
            Figure f{r.GetAdjustedRealTime(), {}};
            for (auto& [k, c] : r.counters) f.counters[k] = c.value;
            (med ? median : last)[name] = f;
        }
    }
    // The figure of the first benchmark whose name starts with `n`; null if none ran.
    const Figure* find(const std::string& n) const {
        for (auto* m : {&median, &last})
            for (auto& [k, v] : *m)
                if (k.rfind(n, 0) == 0) return &v;
        return nullptr;
    }
    std::string error(const std::string& n) const {
        for (auto& [k, v] : errors)
            if (k.rfind(n, 0) == 0) return v;
        return "";
    }

private:
    std::map<std::string, Figure> median, last;
    std::map<std::string, std::string> errors;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int kTimedLevels[] = {1, 2, 3, 4};
    for (int level : kTimedLevels) {
        const Busiest& b = busiest(level);
        if (b.wish.empty()) std::printf("level %d could not be started\n", level);
        else
            std::printf("level %d played by the bot for %ld ticks (%s%s); busiest wish \"%s\" (%ld ticks), %.1f display "
                        "objects shown after a tick on average; the figures below time the %d ticks from its start\n",
                        level, b.levelTicks, b.finished ? "reached its level-up pop-up" : "did NOT reach its level-up pop-up, stuck at ",
                        b.finished ? "" : ("\"" + b.lastWish + "\"").c_str(), b.wish.c_str(), b.wishTicks, b.meanShown, kTicks);
    }
    Summary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    benchmark::Shutdown();
    std::printf("\n");
    for (int level : kTimedLevels) {
        const std::string n = "level" + std::to_string(level);
        const auto* tick = s.find(n + "_tick");
        const auto* frame = s.find(n + "_frame");
        if (tick && frame && frame->time > 0) {
            double pct = tick->time / frame->time * 100;
            std::printf("tick/frame: level %d at \"%s\": tick %.1f us, frame %.1f us: the tick is %.1f %% of the frame "
                        "(goal < 5 %%): %s\n",
                        level, busiest(level).wish.c_str(), tick->time, frame->time, pct, pct < 5 ? "met" : "NOT met");
        } else {
            std::printf("tick/frame: level %d not measured (%s)\n", level, s.error(n + "_").c_str());
        }
    }
    auto realTime = [&](const std::string& name, const std::string& what) {
        const auto* f = s.find(name);
        if (!f) {
            std::string why = s.error(name);
            std::printf("%s: not measured: %s\n", what.c_str(), why.empty() ? "not run" : why.c_str());
            return;
        }
        double x = f->counters.count("x_realtime") ? f->counters.at("x_realtime") : 0;
        double game = f->counters.count("game_s") ? f->counters.at("game_s") : 0;
        std::printf("%s: %.1f s of play in %.2f ms: %.0fx real time (goal >= 5000x): %s\n", what.c_str(), game, f->time,
                    x, x >= 5000 ? "met" : "NOT met");
    };
    for (int level = 1; level <= 4; ++level)
        realTime("autoplay/level:" + std::to_string(level), "autoplay level " + std::to_string(level));
    realTime("autoplay_day", "autoplay of the whole day");
    return 0;
}
