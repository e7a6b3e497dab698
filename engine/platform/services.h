#pragma once
#include <functional>
#include <memory>
#include <cstdint>
#include <string>

namespace engine {

// What the app asks of the device. SDL answers on the desktop; the headless driver answers
// with a scripted, recorded stand-in.
class Services {
public:
    virtual ~Services() = default;
    virtual void exitApp() = 0;
    virtual bool exited() const = 0;
    virtual void keepAwake(bool on) = 0;
    // Opens an http or https address in the browser; anything else is refused (false).
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool hasDialog() const = 0;
    // Modal yes/no question; calls back with the label of the button pressed ("" if closed).
    virtual void askYesNo(const std::string& title, const std::string& message,
                          const std::string& yes, const std::string& no,
                          std::function<void(const std::string&)> answered) = 0;
    virtual std::string osText() const = 0;        // "Linux", "Android 13", ...
    virtual std::string cpuArchitecture() const = 0;  // "x86", "x64", "ARM"
    virtual void showSystemPointer(bool) {}
    virtual void setFullScreen(bool) {}
};

// True for http:// and https:// addresses with a host and no control characters.
// Controls, spaces, line separators and the invisible format and direction marks: what an
// address must not hold, and what a message escapes rather than prints.
bool isHiddenOrControl(uint32_t codePoint);
// Decodes the UTF-8 character at `i` (advancing `i`); false on a malformed one.
bool nextCodePoint(const std::string& s, size_t& i, uint32_t& c);
bool isWebAddress(const std::string& url);

// The OS text and processor architecture of this build's machine.
std::string hostOsText();
std::string hostCpuArchitecture();

}  // namespace engine
