#include "engine/app/web_services.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(void, mbs_keep_awake, (int on), {
    var S = Module.mbServices || (Module.mbServices = { lock: null, want: false });
    S.want = !!on;
    if (!navigator.wakeLock) return;
    if (on && !S.lock) {
        navigator.wakeLock.request('screen').then(function(l) {
            if (!S.want) { l.release(); return; }
            S.lock = l;
            l.addEventListener('release', function() { S.lock = null; });
        }).catch(function() {});
    } else if (!on && S.lock) {
        S.lock.release().catch(function() {});
        S.lock = null;
    }
});

EM_JS(int, mbs_open_url, (const char* url), {
    /* With noopener the browser hands back null even when the tab opened. */
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
});

EM_JS(int, mbs_confirm, (const char* text), {
    try { return window.confirm(UTF8ToString(text)) ? 1 : 0; } catch (e) { return -1; }
});

EM_JS(char*, mbs_user_agent, (), {
    var s = String(navigator.userAgent);
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});

EM_JS(void, mbs_full_screen, (int on), {
    var d = document;
    try {
        if (on && !d.fullscreenElement && d.documentElement.requestFullscreen) {
            d.documentElement.requestFullscreen().catch(function() {});
        } else if (!on && d.fullscreenElement && d.exitFullscreen) {
            d.exitFullscreen().catch(function() {});
        }
    } catch (e) {}
});

namespace engine {

void WebServices::keepAwake(bool on) { mbs_keep_awake(on ? 1 : 0); }

bool WebServices::openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    return mbs_open_url(url.c_str()) != 0;
}

void WebServices::askYesNo(const std::string& title, const std::string& message,
                           const std::string& yes, const std::string& no,
                           std::function<void(const std::string&)> answered) {
    std::string text = title.empty() ? message : title + "\n\n" + message;
    int r = mbs_confirm(text.c_str());
    std::string label = r == 1 ? yes : r == 0 ? no : "";
    if (answered) answered(label);
}

// The device as its browser names it: "Android 13", "iPad", "iPhone", else the desktop's kind.
std::string WebServices::osText() const {
    char* raw = mbs_user_agent();
    std::string ua = raw ? raw : "";
    std::free(raw);
    if (auto at = ua.find("Android"); at != std::string::npos) {
        size_t end = ua.find_first_of(";)", at);
        return ua.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    for (const char* device : {"iPad", "iPhone", "Windows", "Mac OS X", "Linux"})
        if (ua.find(device) != std::string::npos) return device;
    return "Web";
}

void WebServices::setFullScreen(bool on) { mbs_full_screen(on ? 1 : 0); }

}  // namespace engine
