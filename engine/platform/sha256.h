#pragma once
#include <string>

namespace engine {

// The SHA-256 of some bytes, as 64 lower-case hex digits (what sha256sum prints).
std::string sha256Hex(const std::string& bytes);

}  // namespace engine
