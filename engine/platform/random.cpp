#include "engine/platform/random.h"

#include <random>

namespace engine {

namespace {

std::mt19937_64& stream() {
    static std::mt19937_64 gen(std::random_device{}());
    return gen;
}

}  // namespace

double random01() {
    // 53 random bits: every double in [0, 1) on the 2^-53 grid, never 1.
    return static_cast<double>(stream()() >> 11) * (1.0 / 9007199254740992.0);
}

void seedRandom(uint64_t seed) { stream().seed(seed); }

}  // namespace engine
