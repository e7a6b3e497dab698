#pragma once
#include <string>

namespace engine {

// Whether a sound file is one the game can play: a regular Ogg/Vorbis file that decodes to
// its end. A file listed with its SHA-256 in its folder's sounds.sha256 (made by
// tools/make-sounds) is the one shipped; any other is first decoded in a child process, so
// a decoder that crashes or hangs on it costs that one sound, not the game. Both the window
// and the headless driver load through this, so they refuse the same files.
// "" when playable, else an error naming the file; the file's bytes go to `playable` and
// their SHA-256 to `sha256` then.
std::string checkSoundFile(const std::string& path, std::string* playable = nullptr, std::string* sha256 = nullptr);
// The bytes of a file checked before, read again when they are needed: "" when they are the
// ones checked (their SHA-256 is `sha256`), else an error naming the file.
std::string rereadSoundFile(const std::string& path, const std::string& sha256, std::string& bytes);
// The same for the bytes read from `path`.
std::string checkSoundBytes(const std::string& path, const std::string& bytes);

// Decodes Ogg/Vorbis bytes to the end, the way the mixer does; "" or what stopped it.
std::string decodeVorbis(const std::string& bytes);

}  // namespace engine
