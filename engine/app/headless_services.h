#pragma once
#include <string>
#include <vector>

#include "engine/platform/services.h"

namespace engine {

// Services for the headless driver and tests: records what was asked, answers dialogs
// with a preset label.
class HeadlessServices : public Services {
public:
    void exitApp() override { exited_ = true; }
    bool exited() const override { return exited_; }
    void keepAwake(bool on) override { awake = on; }
    bool openUrl(const std::string& url) override;
    bool hasDialog() const override { return dialogAvailable; }
    void askYesNo(const std::string& title, const std::string& message, const std::string& yes,
                  const std::string& no, std::function<void(const std::string&)> answered) override;
    std::string osText() const override { return os; }
    std::string cpuArchitecture() const override { return arch; }
    void showSystemPointer(bool v) override { pointerShown = v; }

    bool awake = false;
    bool pointerShown = true;
    bool dialogAvailable = true;
    std::string dialogAnswer = "NO!";  // label pressed on the next dialog
    std::string os = "Linux";
    std::string arch = "x64";
    std::vector<std::string> openedUrls;
    struct Question {
        std::string title, message, yes, no;
    };
    std::vector<Question> questions;

private:
    bool exited_ = false;
};

}  // namespace engine
