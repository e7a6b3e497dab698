#pragma once
#include <string>

namespace engine {

// Checks that a file exists and starts like an Ogg stream; an error text naming the file,
// empty when it looks playable. Both outputs use it so a bad asset fails the same way.
std::string checkOggFile(const std::string& path);

}  // namespace engine
