#include "engine/app/headless_services.h"

namespace engine {

bool HeadlessServices::openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    openedUrls.push_back(url);
    return true;
}

void HeadlessServices::askYesNo(const std::string& title, const std::string& message,
                                const std::string& yes, const std::string& no,
                                std::function<void(const std::string&)> answered) {
    questions.push_back({title, message, yes, no});
    if (answered) answered(dialogAvailable ? dialogAnswer : "");
}

}  // namespace engine
