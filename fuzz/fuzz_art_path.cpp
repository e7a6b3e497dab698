// The path data of a drawing ("M 0 0 L 10 0 ..."), alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/art/art_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::artjson::path(std::string(reinterpret_cast<const char*>(data), size), engine::artjson::Where{"fuzz"});
    } catch (const engine::ArtError&) {
    }
    return 0;
}
