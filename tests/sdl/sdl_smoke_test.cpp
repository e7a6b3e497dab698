#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/app/runtime.h"
#include "engine/app/sdl_app.h"
#include "engine/app/sdl_services.h"
#include "engine/display/shape.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/composing_painter.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/sound/sdl_sound_output.h"

namespace {

// A drawing of filled rectangles.
std::shared_ptr<engine::Drawing> boxes(std::initializer_list<std::pair<engine::Rect, engine::Color>> parts) {
    auto d = std::make_shared<engine::Drawing>();
    for (const auto& [r, c] : parts) {
        engine::DrawItem it;
        it.kind = engine::DrawItem::Kind::Rect;
        it.box = r;
        it.fill.kind = engine::Paint::Kind::Solid;
        it.fill.color = c;
        d->items.push_back(it);
    }
    d->computeBounds();
    return d;
}

std::unique_ptr<engine::Shape> box(engine::Rect r, engine::Color c) {
    return std::make_unique<engine::Shape>(boxes({{r, c}}));
}

class Window : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("MOSSBURY_NO_DISPLAY"))
            GTEST_SKIP() << "no display and no xvfb-run: the window is not tested";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

}  // namespace

void presentsTheStageStretched();

// Chooses the window's renderer for as long as it lives.
struct Renderer {
    explicit Renderer(const char* name) { setenv("MOSSBURY_RENDERER", name, 1); }
    ~Renderer() { unsetenv("MOSSBURY_RENDERER"); }
};

TEST_F(Window, PresentsTheStageStretchedOverTheWindow) {
    for (const char* renderer : {"gl", "software"}) {
        SCOPED_TRACE(renderer);
        Renderer chosen(renderer);
        presentsTheStageStretched();
    }
}

TEST_F(Window, TheSoftwareWindowShowsTheDriversPixels) {
    // One turned, faded drawing of several parts, stretched: the driver's compositor must
    // give the very same pixels.
    auto d = boxes({{{0, 0, 300, 200}, {0, 0, 1, 1}}, {{40, 30, 120, 90}, {1, 0, 0, 1}}, {{100, 60, 150, 100}, {0, 1, 0, 0.5}}});
    auto place = [](engine::Shape& s) {
        s.x = 310.5;
        s.y = 40.25;
        s.rotation = 23;
        s.alpha = 0.8;
    };
    auto shot = (std::filesystem::path(testing::TempDir()) / "mossbury_software.png").string();
    std::filesystem::remove(shot);
    engine::SdlAppOptions o;
    o.windowWidth = 500;
    o.windowHeight = 360;
    o.maxFrames = 3;
    o.screenshotPath = shot;
    Renderer chosen("software");
    ASSERT_EQ(engine::runSdlApp(o, [&](engine::Stage& stage) {
                  auto s = std::make_unique<engine::Shape>(d);
                  place(*s);
                  stage.addChild(std::move(s));
              }),
              0);
    std::string err;
    auto img = engine::readPng(shot, err);
    ASSERT_TRUE(img) << err;

    engine::Shape same(d);
    place(same);
    engine::Image want(500, 360, 0xFFFFFFFFu);
    engine::RasterCache cache;
    cache.setWindowScale(360.0 / 480);  // as the window does: the larger axis of the stretch
    {
        engine::CairoCompositor out(want);
        engine::ComposingPainter painter(cache, out, engine::Rect{0, 0, 500, 360});
        engine::paintTree(same, painter, engine::Matrix::scale(500.0 / 800, 360.0 / 480));
    }
    ASSERT_EQ(img->width, 500);
    ASSERT_EQ(img->height, 360);
    int differ = 0;
    for (size_t i = 0; i < want.pixels.size(); ++i) differ += img->pixels[i] != want.pixels[i];
    EXPECT_EQ(differ, 0) << "pixels differ from the driver's";
    int r, g, b, a;
    img->rgba(250, 100, r, g, b, a);
    EXPECT_LT(g + b, 200) << "the red part shows";
}

void presentsTheStageStretched() {
    auto shot = (std::filesystem::path(testing::TempDir()) / "mossbury_smoke.png").string();
    std::filesystem::remove(shot);
    engine::SdlAppOptions o;
    o.windowWidth = 400;  // half the stage across, a third down: not the stage's aspect
    o.windowHeight = 160;
    o.maxFrames = 3;
    o.screenshotPath = shot;
    bool sdlBackends = false;
    int code = engine::runSdlApp(o, [&](engine::Stage& stage) {
        sdlBackends = dynamic_cast<engine::SdlServices*>(&engine::services()) &&
                      dynamic_cast<engine::SdlSoundOutput*>(&engine::soundOutput());
        stage.addChild(box({0, 0, 800, 480}, {0, 0, 1, 1}));
        stage.addChild(box({600, 360, 200, 120}, {1, 0, 0, 1}));
        stage.addChild(box({0, 360, 200, 120}, {0, 1, 0, 0.5}));  // half see-through
    });
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(sdlBackends) << "the game reaches the window's sound and services";
    EXPECT_EQ(dynamic_cast<engine::SdlServices*>(&engine::services()), nullptr)
        << "nothing points at the closed window afterwards";

    std::string err;
    auto img = engine::readPng(shot, err);
    ASSERT_TRUE(img) << err;
    ASSERT_EQ(img->width, 400);
    ASSERT_EQ(img->height, 160);
    struct Probe {
        int x, y;
        int r, g, b;
    } probes[] = {
        {20, 20, 0, 0, 255},     // the background
        {290, 110, 0, 0, 255},   // just outside the box (stage 580, 330)
        {310, 130, 255, 0, 0},   // inside it (stage 620, 390)
        {396, 154, 255, 0, 0},   // near the far corner: the stage reaches the window's edge
        {50, 140, 0, 128, 127},  // half green over blue
    };
    for (const auto& p : probes) {
        int r, g, b, a;
        img->rgba(p.x, p.y, r, g, b, a);
        EXPECT_NEAR(r, p.r, 8) << p.x << "," << p.y;
        EXPECT_NEAR(g, p.g, 8) << p.x << "," << p.y;
        EXPECT_NEAR(b, p.b, 8) << p.x << "," << p.y;
    }
}

TEST_F(Window, ExitFromGameCodeEndsTheLoopAtOnce) {
    engine::SdlAppOptions o;
    o.maxFrames = 600;  // a backstop only
    uint64_t ticksAtExit = 0, ticksAfter = 0;
    int code = engine::runSdlApp(o, [&](engine::Stage& stage) {
        stage.addEventListener(engine::EventType::Enter, [&stage, &ticksAtExit](engine::Event&) {
            if (stage.ticks() == 3) {
                ticksAtExit = stage.ticks();
                engine::services().exitApp();
            }
        });
        stage.addEventListener(engine::EventType::Enter, [&stage, &ticksAfter](engine::Event&) {
            ticksAfter = stage.ticks();
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ticksAtExit, 3u);
    EXPECT_EQ(ticksAfter, 3u) << "no tick runs after the exit";
}

// A logout (SIGTERM) or Ctrl+C (SIGINT) ends the app at once, also while a system question
// holds the window loop. Each run is a child process: the question blocks it for good.
TEST_F(Window, AnEndRequestEndsTheAppPromptlyInEveryState) {
    for (bool asking : {false, true})
        for (int sig : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(asking ? "asking, " : "playing, ") + strsignal(sig));
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                engine::SdlAppOptions o;
                o.maxFrames = 24 * 60;  // a backstop only
                int code = engine::runSdlApp(o, [asking](engine::Stage& stage) {
                    stage.addEventListener(engine::EventType::Enter, [&stage, asking](engine::Event&) {
                        if (asking && stage.ticks() == 2)
                            engine::services().askYesNo("Do you really want to exit?", "Yes or no?", "YES!", "NO!", nullptr);
                    });
                });
                _exit(code == 0 ? 7 : 1);  // 7: the loop ended by itself
            }
            auto ended = [&](int ms, int& status) {
                for (int t = 0; t < ms; t += 20) {
                    if (waitpid(child, &status, WNOHANG) == child) return true;
                    usleep(20000);
                }
                return false;
            };
            int status = 0;
            ASSERT_FALSE(ended(1500, status)) << "the app ended before it was asked to";
            kill(child, sig);
            bool gone = ended(3000, status);
            if (!gone) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
            }
            ASSERT_TRUE(gone) << "still running 3 s after the signal";
            if (asking)
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
            else
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
        }
}

TEST_F(Window, FocusAndBackKeyReachTheStageThroughTheLoop) {
    std::vector<std::string> seen;
    engine::SdlAppOptions o;
    o.maxFrames = 600;  // a backstop only
    int code = engine::runSdlApp(o, [&](engine::Stage& stage) {
        stage.addEventListener(engine::EventType::Deactivate, [&](engine::Event&) { seen.push_back("deactivate"); });
        stage.addEventListener(engine::EventType::Activate, [&](engine::Event&) { seen.push_back("activate"); });
        stage.addEventListener(engine::EventType::KeyDown, [&](engine::Event& e) {
            if (e.key == engine::Key::Back) seen.push_back("back");
        });
        stage.addEventListener(engine::EventType::Enter, [&stage, &seen](engine::Event&) {
            if (stage.ticks() == 1) {
                SDL_Event e{};
                e.type = SDL_WINDOWEVENT;
                e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
                SDL_PushEvent(&e);
                e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;  // told twice: acted on once
                SDL_PushEvent(&e);
                SDL_Event k{};
                k.type = SDL_KEYDOWN;
                k.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&k);
                e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
                SDL_PushEvent(&e);
            }
            // A busy machine may run a few ticks before the loop reads the events: wait for
            // them (up to a backstop) rather than a fixed tick.
            auto back = std::find(seen.begin(), seen.end(), "back");
            bool answered = back != seen.end() && std::find(back, seen.end(), "activate") != seen.end();
            if (stage.ticks() > 1 && (answered || stage.ticks() == 240)) engine::services().exitApp();
        });
    });
    EXPECT_EQ(code, 0);
    // A real focus change may come from the window manager as well; ours are in order.
    auto first = std::find(seen.begin(), seen.end(), "deactivate");
    ASSERT_NE(first, seen.end());
    EXPECT_EQ(std::vector<std::string>(first, first + std::min<long>(3, seen.end() - first)),
              (std::vector<std::string>{"deactivate", "back", "activate"}));
}
