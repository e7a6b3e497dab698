#include "engine/app/sdl_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/app/runtime.h"
#include "engine/app/sdl_input.h"
#include "engine/app/sdl_services.h"
#include "engine/app/sdl_window_output.h"
#include "engine/app/tick_clock.h"
#include "engine/render/composing_painter.h"
#include "engine/render/painter.h"
#include "engine/sound/sdl_sound_output.h"

namespace engine {

namespace {

struct SdlWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlWindowOutput> output;
    ~SdlWindow() {
        output.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

void setHints() {
    // One tap acts once: no mouse events made from touches, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back key is the game's: Android must not close the activity on it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // Where GL is done on the CPU (Mesa's llvmpipe) and still used (it is asked for), its
    // thread a core costs more than it saves on our few textured copies a frame
    // (bench/window/window.sh shows the CPU); the pixels are the same. Unless told
    // otherwise, it draws on the loop's thread.
    setenv("LP_NUM_THREADS", "0", 0);
}

// With no display SDL quietly falls back to a window nobody sees; only take that when asked.
bool invisibleWithoutAsking() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    for (const char* invisible : {"offscreen", "dummy"})
        if (driver && std::strcmp(driver, invisible) == 0 && !(asked && std::strstr(asked, invisible)))
            return true;
    return false;
}

bool openWindow(const SdlAppOptions& o, SdlWindow& w) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // An X display that is there but did not answer this once (a busy server) is asked again
    // a few times before we give up on it.
    for (int tries = 0; invisibleWithoutAsking() && std::getenv("DISPLAY") && tries < 5; ++tries) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Delay(100);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    }
    if (invisibleWithoutAsking()) {
        SDL_SetError("no display found (SDL_VIDEODRIVER=offscreen runs without one on purpose)");
        return false;
    }
    w.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.windowWidth, o.windowHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (o.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!w.window) return false;
    w.output = SdlWindowOutput::open(w.window);
    return w.output != nullptr;
}

// SIGUSR1 asks for the frame report now, so a benchmark can count over a span of its own.
volatile std::sig_atomic_t reportAsked = 0;
extern "C" void askForReport(int) { reportAsked = 1; }

// Everything that lives while the window is open, torn down in reverse.
struct Loop {
    Loop(const SdlAppOptions& o, SdlWindow& w)
        : opts(o), win(w), services(w.window), output(*w.output), compositor(output.compositor()),
          input(stage), clock(o.tickRate, SDL_GetPerformanceFrequency()) {
        stage.setTickRate(o.tickRate);
    }

    const SdlAppOptions& opts;
    SdlWindow& win;
    SdlSoundOutput sound;
    SdlServices services;
    SdlWindowOutput& output;
    PlannedCompositor& compositor;
    RasterCache rasters;
    Stage stage;
    SdlInput input;
    TickClock clock;
    bool active = true, background = false, quit = false, cursorShown = true, handCursor = false;
    int outW = 0, outH = 0;
    // The frame on screen must be drawn again whatever it shows (the first, after a window
    // event); an input came since the last paint.
    bool exposed = true, inputSincePaint = false;
    int frames = 0;     // painted
    int presented = 0;  // of those, shown (the others repeated the frame on screen)
    int ticks = 0;
    std::chrono::system_clock::time_point firstPresent;
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    ~Loop() {
        SDL_FreeCursor(arrow);
        SDL_FreeCursor(hand);
    }

    void setActive(bool on) {
        if (on == active) return;
        active = on;
        if (on) {
            stage.activate();
            sound.pauseAll(false);
            if (services.awake()) SDL_DisableScreenSaver();
        } else {
            input.releaseAll();
            sound.pauseAll(true);
            stage.deactivate();
            SDL_EnableScreenSaver();
        }
        clock.reset();
    }

    void handle(const SDL_Event& e) {
        inputSincePaint = true;
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            return;
        case SDL_WINDOWEVENT:
            exposed = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            background = true;
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            setActive(true);
            return;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            exposed = true;
            compositor.clear();
            return;
        default:
            break;
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win.window, &ww, &wh);
        if (input.handle(e, ww, wh) == InputAction::ToggleFullScreen)
            services.setFullScreen(!services.fullScreen());
    }

    void updateCursor() {
        bool show = services.pointerShown() && stage.systemPointerVisible;
        if (show != cursorShown) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        cursorShown = show;
        bool overButton = show && stage.pointerOverButton();
        if (overButton != handCursor) SDL_SetCursor(overButton ? hand : arrow);
        handCursor = overButton;
    }

    // Paints the stage; presents it only if it differs from the frame on screen, or `force`
    // (the window was exposed, resized or its textures lost). `ticked`: the game moved on
    // since the last paint. Returns false when a requested screenshot could not be written.
    bool draw(bool force, bool ticked) {
        int w = 0, h = 0;
        output.beginFrame(w, h);
        if (w != outW || h != outH) {
            // Rasters are made at the window's scale (the larger axis of the stretch), so art
            // at its own size copies pixel for pixel and stays sharp after a resize.
            rasters.setWindowScale(std::max(double(w) / stage.width(), double(h) / stage.height()));
            compositor.clear();
            outW = w;
            outH = h;
        }
        if (!ticked) rasters.sameMoment();
        ComposingPainter painter(rasters, compositor, Rect{0, 0, double(w), double(h)});
        // Stretched over the window; the aspect ratio is not kept.
        paintTree(stage, painter, Matrix::scale(double(w) / stage.width(), double(h) / stage.height()));
        bool shot = opts.maxFrames > 0 && frames + 1 >= opts.maxFrames && !opts.screenshotPath.empty();
        ++frames;
        // The cache's pictures are the frame's until it is drawn.
        if (!force && !shot && !compositor.changed()) {
            compositor.skip();
            output.endFrame();
            rasters.endFrame();
            return true;
        }
        compositor.show();  // the whole window: nothing stale shows anywhere
        output.endFrame();
        rasters.endFrame();
        bool ok = true;
        if (shot) {
            std::string err = output.saveFrame(opts.screenshotPath);
            if (!err.empty()) {
                std::fprintf(stderr, "mossbury: %s: %s\n", opts.screenshotPath.c_str(), err.c_str());
                ok = false;
            }
        }
        output.present(force);
        if (++presented == 1) firstPresent = std::chrono::system_clock::now();
        return ok;
    }

    // Sleeps until an event comes, the next tick is due or, with a frame waiting to be painted,
    // until frames may be painted again. Ticks are counted from the clock, not from the sleep,
    // so the pacing stays exact.
    static constexpr double kMinFrameMs = 1000.0 / 144;  // input alone paints no faster
    void waitForWork(uint64_t last, uint64_t lastPaint, bool paintWaiting) {
        double freq = double(SDL_GetPerformanceFrequency());
        uint64_t now = SDL_GetPerformanceCounter();
        double ms = double(clock.countsToNextTick()) * 1000 / freq - double(now - last) * 1000 / freq;
        if (paintWaiting) ms = std::min(ms, kMinFrameMs - double(now - lastPaint) * 1000 / freq);
        if (ms <= 0) return;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, int(std::ceil(ms)))) handle(e);
    }

    // For the benchmarks: $MOSSBURY_FRAME_REPORT names a file that gets the counts at the end,
    // and on SIGUSR1.
    static const char* reportPath() {
        const char* path = std::getenv("MOSSBURY_FRAME_REPORT");
        return path && *path ? path : nullptr;
    }
    void reportFrames() const {
        const char* path = reportPath();
        if (!path) return;
        if (FILE* f = std::fopen(path, "w")) {
            long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(firstPresent.time_since_epoch()).count();
            std::fprintf(f, "ticks %d painted %d presented %d first_present_ns %lld groups_made %llu renderer %s\n",
                         ticks, frames, presented, ns, static_cast<unsigned long long>(rasters.groupPicturesMade()),
                         output.renderer() == WindowRenderer::Software ? "software" : "gl");
            std::fclose(f);
        }
    }

    int run(const std::function<void(Stage&)>& setup) {
        setSoundOutput(&sound);
        setServices(&services);
        SDL_DisableScreenSaver();
        if (setup) setup(stage);
        if (reportPath()) std::signal(SIGUSR1, askForReport);
        int code = 0;
        uint64_t last = SDL_GetPerformanceCounter();
        // A frame is painted only after something that can change it: a tick, an input or a
        // window event.
        uint64_t lastPaint = 0;
        bool laterWorkDone = false;
        while (!quit && !services.exited()) {
            waitForWork(last, lastPaint, inputSincePaint || exposed);
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            input.flushMove();
            uint64_t now = SDL_GetPerformanceCounter();
            clock.setRate(stage.tickRate());
            int due = clock.advance(now - last);
            last = now;
            for (int i = 0; i < due && !services.exited(); ++i, ++ticks) stage.tick();
            if (reportAsked) {
                reportAsked = 0;
                reportFrames();
            }
            if (quit || services.exited()) break;
            if (background) continue;  // no drawing: the surface may be gone
            updateCursor();
            bool paintDue = due > 0 || ((inputSincePaint || exposed) &&
                                        double(now - lastPaint) * 1000 / SDL_GetPerformanceFrequency() >= kMinFrameMs);
            if (!paintDue) continue;
            if (!draw(exposed, due > 0)) code = 1;
            exposed = inputSincePaint = false;
            lastPaint = now;
            if (!laterWorkDone && opts.betweenFrames) {
                std::string err = opts.betweenFrames(laterWorkDone);
                if (!err.empty()) {
                    std::fprintf(stderr, "mossbury: %s\n", err.c_str());
                    code = 2;
                    break;
                }
            }
            if (opts.maxFrames > 0 && frames >= opts.maxFrames) break;
        }
        if (opts.processEndsWithApp) sound.leaveDeviceOpen();
        setSoundOutput(nullptr);
        setServices(nullptr);
        reportFrames();
        return code;
    }
};

}  // namespace

int runSdlApp(const SdlAppOptions& opts, const std::function<void(Stage&)>& setup) {
    setHints();
    SdlWindow win;
    if (!openWindow(opts, win)) {
        std::fprintf(stderr,
                     "mossbury: cannot open a window: %s. Run it under a desktop session or with "
                     "a virtual display: xvfb-run make run\n",
                     SDL_GetError());
        return 1;
    }
    int code;
    {
        auto loop = std::make_unique<Loop>(opts, win);
        code = loop->run(setup);
    }
    return code;
}

}  // namespace engine
