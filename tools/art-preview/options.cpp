#include "tools/art-preview/options.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace preview {

const char* const kUsage =
    "usage: art-preview --art FILE|FOLDER [--art ...] --symbol NAME --out PREFIX\n"
    "                   [--frames all|1,5,10|1-12] [--scale S] [--stage] [--bg checker|none|#RRGGBB]\n"
    "                   [--no-sheet]\n"
    "Writes PREFIX-NNNN.png for each frame and PREFIX-sheet.png with all of them.\n"
    "Load the palette first: --art art/palette.json --art art/level1.json\n";

std::string parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--art") {
            if (!value(v)) return "--art needs a file";
            o.art.push_back(v);
        } else if (a == "--symbol") {
            if (!value(o.symbol)) return "--symbol needs a name";
        } else if (a == "--frames") {
            if (!value(o.frames)) return "--frames needs a list";
        } else if (a == "--out") {
            if (!value(o.out)) return "--out needs a prefix";
        } else if (a == "--scale") {
            if (!value(v)) return "--scale needs a number";
            char* end = nullptr;
            o.scale = std::strtod(v.c_str(), &end);
            if (*end || !(o.scale > 0) || o.scale > 16) return "--scale must be a number in (0, 16]";
        } else if (a == "--stage") {
            o.stageView = true;
        } else if (a == "--bg") {
            if (!value(o.background)) return "--bg needs checker, none or #RRGGBB";
            bool hex = o.background.size() == 7 && o.background[0] == '#' &&
                       o.background.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (o.background != "checker" && o.background != "none" && !hex)
                return "--bg must be checker, none or #RRGGBB";
        } else if (a == "--no-sheet") {
            o.sheet = false;
        } else if (a == "--help" || a == "-h") {
            return "help";
        } else {
            return "unknown option " + a;
        }
    }
    if (o.art.empty()) return "give at least one --art file";
    if (o.symbol.empty()) return "give --symbol";
    if (o.out.empty()) return "give --out";
    return {};
}

std::string parseFrames(const std::string& list, int total, std::vector<int>& out) {
    out.clear();
    if (list == "all") {
        for (int f = 1; f <= total; ++f) out.push_back(f);
        return {};
    }
    std::stringstream ss(list);
    std::string part;
    while (std::getline(ss, part, ',')) {
        int a = 0, b = 0;
        char* end = nullptr;
        a = int(std::strtol(part.c_str(), &end, 10));
        if (end == part.c_str()) return "bad frame list \"" + list + "\"";
        b = a;
        if (*end == '-') {
            const char* s = end + 1;
            b = int(std::strtol(s, &end, 10));
            if (end == s) return "bad frame list \"" + list + "\"";
        }
        if (*end) return "bad frame list \"" + list + "\"";
        if (a < 1 || b > total || a > b)
            return "frames " + part + " are outside 1.." + std::to_string(total);
        for (int f = a; f <= b; ++f)
            if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    }
    if (out.empty()) return "no frames in \"" + list + "\"";
    std::sort(out.begin(), out.end());
    return {};
}

}  // namespace preview
