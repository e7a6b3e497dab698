// The browser decodes sounds itself (Web Audio), outside the program, so a damaged file cannot
// take the game down there: the check only refuses what is plainly not a sound.
#include <fstream>

#include "engine/sound/vorbis_check.h"

namespace engine {

std::string checkSoundFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": cannot open the sound file";
    char magic[4] = {};
    in.read(magic, 4);
    if (in.gcount() != 4 || std::string(magic, 4) != "OggS") return path + ": not an Ogg file";
    return "";
}

}  // namespace engine
