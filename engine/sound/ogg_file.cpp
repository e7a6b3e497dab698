#include "engine/sound/ogg_file.h"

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

}  // namespace engine
