#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "tools/play/session.h"

namespace play {

// Random play: presses, completed presses, moves and rubbing runs on random points and on
// random shown objects, the back key, focus lost and regained, random runs of ticks, and
// now and then on a level's page or in a level a stretch of its bot (`bot N`). Checks
// the session's invariants after every event; on the first failure prints the seed, the
// event number and the invariant, and writes the events so far as a driver script.
// When the app exits (a close button) a fresh app is started from `start` and play goes on.
// The same seed and count replay the same run exactly.
// Returns 0 when all events passed, 1 on a failed invariant; the report counts how often the
// win and the lose screens were reached. `startArgs` are the driver's options the replay
// needs besides the seed (" --level 2").
using SessionFactory = std::function<std::unique_ptr<Session>(std::string& error)>;
int runMonkey(const SessionFactory& start, long events, uint64_t seed, std::ostream& out,
              std::ostream& err, const std::string& startArgs = "");

}  // namespace play
