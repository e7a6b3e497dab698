#include "engine/platform/services.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(const std::string& url) {
    static const char* const schemes[] = {"http://", "https://"};
    for (const char* scheme : schemes) {
        std::string s(scheme);
        if (url.size() <= s.size()) continue;
        bool match = std::equal(s.begin(), s.end(), url.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
        if (!match) continue;
        // A space or a control character could smuggle a second argument or header.
        bool clean = std::none_of(url.begin(), url.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        });
        if (!clean) return false;
        std::string rest = url.substr(s.size());
        std::string host = rest.substr(0, rest.find_first_of("/?#"));
        // Userinfo before '@' is not the host.
        if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
        if (auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos)
            host = host.substr(0, colon);
        return !host.empty();
    }
    return false;
}

std::string hostOsText() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return u.sysname;
}

std::string hostCpuArchitecture() {
    utsname u{};
    if (uname(&u) != 0) return "x64";
    std::string m = u.machine;
    struct Family {
        const char* prefix;
        const char* name;
    };
    static const Family families[] = {
        {"x86_64", "x64"}, {"amd64", "x64"}, {"i386", "x86"}, {"i486", "x86"},
        {"i586", "x86"},   {"i686", "x86"},  {"arm", "ARM"},  {"aarch64", "ARM"},
    };
    for (const auto& f : families)
        if (m.rfind(f.prefix, 0) == 0) return f.name;
    return m;
}

}  // namespace engine
