#pragma once
#include <cstdint>

namespace engine {

// Uniform numbers in [0, 1), one stream a process, seedable for replays.
double random01();
void seedRandom(uint64_t seed);

}  // namespace engine
