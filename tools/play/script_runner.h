#pragma once
#include <iosfwd>
#include <string>

#include "tools/play/session.h"

namespace play {

// Runs a line script against a session. Returns the exit code: 0 at the end of the script
// (or after the app exited), 2 with "line N: message" on stderr for an unknown command, a
// path that names nothing or a failed `until`.
int runScript(Session& s, std::istream& in, std::ostream& out, std::ostream& err);

// Prints numbers the way `show` does: whole numbers bare, others with up to 3 decimals.
std::string formatNumber(double v);

}  // namespace play
