#pragma once
#include "engine/platform/services.h"

namespace engine {

// The browser's answers: a new tab for web addresses, window.confirm for questions, the
// page's cursor and full screen, a screen wake lock where there is one.
class WebServices : public Services {
public:
    void exitApp() override { exited_ = true; }
    bool exited() const override { return exited_; }
    void keepAwake(bool on) override;
    bool openUrl(const std::string& url) override;
    bool hasDialog() const override { return true; }
    // window.confirm has OK and Cancel: OK answers `yes`, Cancel `no`.
    void askYesNo(const std::string& title, const std::string& message, const std::string& yes,
                  const std::string& no, std::function<void(const std::string&)> answered) override;
    std::string osText() const override;
    std::string cpuArchitecture() const override { return "wasm32"; }
    void showSystemPointer(bool v) override { pointerShown_ = v; }
    bool pointerShown() const { return pointerShown_; }
    void setFullScreen(bool on) override;

private:
    bool exited_ = false;
    bool pointerShown_ = true;
};

}  // namespace engine
