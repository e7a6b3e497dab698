#pragma once
#include <string>

namespace engine {

// Checks that a file is a regular file that starts like an Ogg stream; an error text naming
// the file, empty when it looks playable.
std::string checkOggFile(const std::string& path);
// The same for the bytes read from `path`.
std::string checkOggBytes(const std::string& path, const std::string& bytes);

// The length of an Ogg/Vorbis stream in ms, from its last page's sample position and its
// sample rate; 0 when the file is not one.
double oggLengthMs(const std::string& path);
// The same of a stream's bytes.
double oggBytesLengthMs(const std::string& bytes);

constexpr size_t kMaxSoundFileBytes = 64 << 20;

}  // namespace engine
