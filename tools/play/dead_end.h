#pragma once
#include <cstdint>
#include <iosfwd>

#include "tools/play/monkey.h"

namespace play {

// The dead-end check: for each trial, a fresh app goes to the level, a random prefix of
// in-level events is played, and then the level's bot must still bring the level to its
// level-up pop-up. Returns 0 when every trial finished, 1 on the first that did not (with
// the seed and the trial to replay), 2 if the app could not be started.
int runDeadEndCheck(const SessionFactory& start, int trials, uint64_t seed, int level,
                    std::ostream& out, std::ostream& err);

}  // namespace play
