#include "engine/app/sdl_services.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

void endNow(int sig) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// A system dialog holds the window loop until it is answered, so a request to end (a
// logout, Ctrl+C) would wait on a child's answer: while one is open, it ends the app at once.
class EndsPromptly {
public:
    EndsPromptly() {
        struct sigaction now {};
        now.sa_handler = endNow;
        sigemptyset(&now.sa_mask);
        for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &now, &before_[i]);
    }
    ~EndsPromptly() {
        for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &before_[i], nullptr);
    }

private:
    static constexpr int kSignals[2] = {SIGTERM, SIGINT};
    struct sigaction before_[2];
};

}  // namespace

void SdlServices::keepAwake(bool on) {
    awake_ = on;
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool SdlServices::openUrl(const std::string& url) {
    // Straight to the platform's opener: no shell ever sees the address.
    if (!isWebAddress(url)) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "mossbury: cannot open %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void SdlServices::askYesNo(const std::string& title, const std::string& message,
                           const std::string& yes, const std::string& no,
                           std::function<void(const std::string&)> answered) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
    };
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(),
                           2, buttons, nullptr};
    int pressed = -1;
    // An end asked for just before is not made to wait on the question either.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) {
        if (answered) answered("");
        return;
    }
    {
        EndsPromptly ends;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) pressed = -1;
    }
    std::string label = pressed == 1 ? yes : pressed == 0 ? no : "";
    if (answered) answered(label);
}

std::string SdlServices::osText() const {
    const char* p = SDL_GetPlatform();
    return std::strcmp(p, "Linux") == 0 ? hostOsText() : p;
}

void SdlServices::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlServices::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace engine
