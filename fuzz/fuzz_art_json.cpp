// An art file: parsed, checked and, when it loads, every symbol made and played a little.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/art/art_library.h"
#include "engine/display/clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ArtLibrary lib;
    try {
        lib.loadText(R"({"palette": {"ink": "#202020"}})", "palette.json");
        lib.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const engine::ArtError&) {
        return 0;
    }
    for (const auto& name : lib.symbolNames()) {
        auto clip = lib.make(name);
        for (int i = 0; i < 3; ++i) clip->nextFrame();
    }
    return 0;
}
