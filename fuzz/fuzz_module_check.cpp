// The check a game module passes before the platform loader maps it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/platform/elf_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::checkElfLibrary(
        [&](uint64_t off, void* buf, size_t n) {
            if (off > size || n > size - off) return false;
            std::memcpy(buf, data + off, n);
            return true;
        },
        size);
    return 0;
}
