/*
 * Maps the build's OS kind and the device's OS text to screen settings through a first-match
 * table, and answers two separate questions: the portal code and whether a turn is allowed.
 */
#include "host/os_setup.h"

#include <vector>

namespace {

struct Branch {
    const char* kind;
    std::vector<const char*> osTextHas;  // any of these; empty: always
    OsSetup setup;
};

// The first matching row wins.
const std::vector<Branch>& branches() {
    // The bare ios row must stay last, or iPad and iPhone4 texts would never reach their own rows.
    static const std::vector<Branch> table = {
        {"android", {}, {800, 480, 0, "android", false}},
        {"amz", {}, {800, 480, 0, "kindle", true}},
        {"ios", {"iPad"}, {800, 600, 22, "ipad", false}},
        {"ios", {"iPhone4", "iPhone3"}, {800, 533, 22, "iphone4", false}},
        {"ios", {}, {800, 480, 12, "iphone6", false}},
    };
    return table;
}

bool matches(const Branch& b, const std::string& osText) {
    if (b.osTextHas.empty()) return true;
    for (const char* part : b.osTextHas)
        if (osText.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

OsSetup osSetup(const std::string& osKind, const std::string& osText) {
    OsSetup s;
    for (const Branch& b : branches()) {
        if (osKind != b.kind || !matches(b, osText)) continue;
        // Only tickRate and removesBlackpatch outlast the overrides below: ios with "iPad" in its
        // text keeps 22, an unmatched kind keeps 0.
        s = b.setup;
        break;
    }
    // The Android-style flag of this build overrides the branch's label and rectangle.
    s.label = "isandroid";
    s.width = 800;
    s.height = osKind == "amz" ? 469 : 480;
    return s;
}

std::string portalOf(const std::string& osKind) {
    if (osKind == "android") return "GP";
    if (osKind == "ios") return "APPS";
    if (osKind == "amz") return "AZS";
    return "";
}

bool orientationChangeAllowed(int stageWidth, int stageHeight, Orientation current, Orientation after) {
    bool landscapeNow = current == Orientation::RotatedLeft || current == Orientation::RotatedRight;
    bool toUpright = after == Orientation::Default || after == Orientation::UpsideDown;
    // An 800x480 stage going from RotatedLeft to Default is refused; RotatedLeft to RotatedRight
    // passes, as does any turn on a square stage.
    return !(stageWidth > stageHeight && landscapeNow && toUpright);
}
