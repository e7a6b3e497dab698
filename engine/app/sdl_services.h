#pragma once
#include <SDL.h>

#include "engine/platform/services.h"

namespace engine {

// The desktop's answers: the window, the system pointer, the browser, a message box.
class SdlServices : public Services {
public:
    explicit SdlServices(SDL_Window* w) : window_(w) {}
    void exitApp() override { exited_ = true; }
    bool exited() const override { return exited_; }
    void keepAwake(bool on) override;
    bool awake() const { return awake_; }
    bool openUrl(const std::string& url) override;
    bool hasDialog() const override { return true; }
    void askYesNo(const std::string& title, const std::string& message, const std::string& yes,
                  const std::string& no, std::function<void(const std::string&)> answered) override;
    std::string osText() const override;
    std::string cpuArchitecture() const override { return hostCpuArchitecture(); }
    void showSystemPointer(bool v) override { pointerShown_ = v; }
    bool pointerShown() const { return pointerShown_; }
    void setFullScreen(bool on) override;
    bool fullScreen() const;

private:
    SDL_Window* window_;
    bool exited_ = false;
    bool awake_ = true;
    bool pointerShown_ = true;
};

}  // namespace engine
