// The browser decodes sounds itself (Web Audio), outside the program, so a damaged file cannot
// take the game down there: the check only refuses what is plainly not a sound.
#include <fstream>
#include <iterator>

#include "engine/sound/vorbis_check.h"

namespace engine {

std::string checkSoundBytes(const std::string& path, const std::string& bytes) {
    return bytes.compare(0, 4, "OggS") == 0 ? "" : path + ": not an Ogg file";
}

std::string checkSoundFile(const std::string& path, std::string* playable, std::string*) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": cannot open the sound file";
    std::string bytes(4, '\0');
    in.read(bytes.data(), 4);
    bytes.resize(size_t(in.gcount()));
    if (playable) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string verdict = checkSoundBytes(path, bytes);
    if (verdict.empty() && playable) *playable = std::move(bytes);
    return verdict;
}

}  // namespace engine
