/*
 * Recognises Ogg data by its first bytes and computes the playing time of a Vorbis stream from its
 * headers. The functions that take a path read the file up to kMaxSoundFileBytes and pass the
 * content to those that take bytes.
 */
#include "engine/sound/ogg_file.h"

#include <cstdint>

#include "engine/platform/regular_file.h"

namespace engine {

std::string checkOggBytes(const std::string& path, const std::string& bytes) {
    if (bytes.empty()) return path + ": sound file is empty";
    if (bytes.compare(0, 4, "OggS") != 0) return path + ": not an Ogg/Vorbis sound file (no \"OggS\" header)";
    return "";
}

std::string checkOggFile(const std::string& path) {
    std::string error;
    auto bytes = readRegularFile(path, "sound file", kMaxSoundFileBytes, error);
    return bytes ? checkOggBytes(path, *bytes) : error;
}

double oggLengthMs(const std::string& path) {
    std::string error;
    auto bytes = readRegularFile(path, "sound file", kMaxSoundFileBytes, error);
    return bytes && checkOggBytes(path, *bytes).empty() ? oggBytesLengthMs(*bytes) : 0;
}

double oggBytesLengthMs(const std::string& b) {
    // Reads four bytes, lowest first: 44 AC 00 00 gives 44100. It doesn't check the range, so
    // callers must.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
        return v;
    };
    // The identification header: "\x01vorbis", version, channels, then the rate.
    size_t id = b.find("\x01vorbis");
    size_t last = b.rfind("OggS");
    if (id == std::string::npos || id + 16 > b.size() || last + 14 > b.size()) return 0;
    uint32_t rate = u32(id + 12);
    // The 64-bit sample position is stored low word first.
    uint64_t samples = uint64_t(u32(last + 10)) << 32 | u32(last + 6);
    // 88200 samples at rate 44100 give 2000 ms; a zero rate gives 0.
    return rate ? double(samples) * 1000.0 / rate : 0;
}

}  // namespace engine
