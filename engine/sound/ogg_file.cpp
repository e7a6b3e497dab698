#include "engine/sound/ogg_file.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::string checkOggFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path, ec)) return path + ": sound file not found";
    if (fs::is_directory(path, ec)) return path + ": is a folder, not a sound file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": cannot open sound file";
    char magic[4] = {};
    in.read(magic, 4);
    if (in.gcount() == 0) return path + ": sound file is empty";
    if (in.gcount() < 4 || std::string(magic, 4) != "OggS")
        return path + ": not an Ogg/Vorbis sound file (no \"OggS\" header)";
    return "";
}

}  // namespace engine
