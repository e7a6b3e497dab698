// A driver script, line by line through the parser; a refused line always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/play/script_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string error;
        auto c = play::parseLine(text.substr(at, end - at), error);
        if (c && !error.empty()) std::abort();
        if (error.size() > 300) std::abort();  // messages quote excerpts only
        at = end + 1;
    }
    return 0;
}
