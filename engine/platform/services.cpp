/*
 * Screens text and web addresses, and describes the host machine. isWebAddress walks the whole
 * address with nextCodePoint, passing each character to isHiddenOrControl, before it looks for a
 * host. The two host functions translate what uname reports and have fixed answers for when it
 * fails.
 */
#include "engine/platform/services.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace engine {

// Both ends of a range are included, so the first one takes in the space, 0x20.
bool isHiddenOrControl(uint32_t c) {
    static const std::pair<uint32_t, uint32_t> kRanges[] = {
        {0x00, 0x20},     {0x7F, 0xA0},     {0xAD, 0xAD},     {0x061C, 0x061C}, {0x1680, 0x1680},
        {0x180E, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000},
        {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F},
    };
    for (auto [lo, hi] : kRanges)
        if (c >= lo && c <= hi) return true;
    return false;
}

// The lead byte gives n, the number of continuation bytes, and each of those adds six bits. For C3
// A9, n is 1, the lead leaves 3, and (3 << 6) | 0x29 is 0xE9. On failure i stays put, but c may
// already have been overwritten.
bool nextCodePoint(const std::string& s, size_t& i, uint32_t& c) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (n < 0 || i + size_t(n) >= s.size()) return false;
    c = n == 0 ? b : b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        auto cont = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((cont & 0xC0) != 0x80) return false;
        c = (c << 6) | (cont & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, along with surrogates and values past the
    // Unicode range.
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += size_t(n) + 1;
    return true;
}

bool isWebAddress(const std::string& url) {
    static const char* const schemes[] = {"http://", "https://"};
    for (const char* scheme : schemes) {
        std::string s(scheme);
        if (url.size() <= s.size()) continue;
        bool match = std::equal(s.begin(), s.end(), url.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
        if (!match) continue;
        // A space or a control character could smuggle a second argument or header, and a
        // direction mark could make one address read as another.
        for (size_t i = 0; i < url.size();) {
            uint32_t c = 0;
            if (!nextCodePoint(url, i, c) || isHiddenOrControl(c)) return false;
        }
        std::string rest = url.substr(s.size());
        std::string host = rest.substr(0, rest.find_first_of("/?#"));
        // Userinfo before '@' is not the host.
        if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
        // Cuts off the port, so "u:p@h:80" comes down to "h" and ":80" to an empty host, which is
        // refused. A bracketed IPv6 host keeps its colons, as only emptiness is tested below.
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
    // Matches by prefix, so "armv7l" gives "ARM"; a machine not in the table is returned under its
    // own name.
    for (const auto& f : families)
        if (m.rfind(f.prefix, 0) == 0) return f.name;
    return m;
}

}  // namespace engine
