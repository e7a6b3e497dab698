/*
 * Plays random events against a session until the requested number has passed or an invariant
 * breaks. Each turn lets RandomPlayer make one event, sometimes hands the level to its bot, then
 * checks the invariants before looking for an exit. The player records its events as script lines,
 * and that list is what a failure writes out, so whatever acts on the session here must be
 * recorded as well.
 */
#include "tools/play/monkey.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/container.h"
#include "tools/play/script_runner.h"
#include "tools/play/random_player.h"

namespace play {

int runMonkey(const SessionFactory& start, long events, uint64_t seed, std::ostream& out,
              std::ostream& err, const std::string& startArgs) {
    std::string error;
    auto session = start(error);
    if (!session) {
        err << "monkey: " << error << "\n";
        return 2;
    }
    // The player draws from its own generator, derived from the seed, so its choices don't depend
    // on how many random numbers the engine uses.
    RandomPlayer m{*session, std::mt19937_64(seed ^ 0x9e3779b97f4a7c15ULL), {}};
    long runs = 1, wins = 0, losses = 0;
    std::string shown;
    for (long e = 1; e <= events; ++e) {
        // Where this event's lines begin: one event may add several, as a rub does, and the
        // failure report prints from here on.
        size_t mark = m.script.size();
        m.event();
        // Now and then the level's bot plays a while, so levels are finished (or, on a short
        // clock, lost) and the result screens, Play again and the zeroing of scores are
        // played as well.
        std::string now = session->screen();
        if ((now == "level" || now == "tutorial") && m.between(0, 9) == 0) {
            long n = m.between(500, 20000);
            m.script.push_back("bot " + std::to_string(n));
            session->bot(int(n));
            now = session->screen();
        }
        // Only a change of screen counts, so a win screen that stays up for 50 events is one win.
        if (now != shown) {
            wins += now == "win";
            losses += now == "lose";
        }
        shown = now;
        std::string broken = session->invariants();
        if (!broken.empty()) {
            std::string file = "monkey-seed" + std::to_string(seed) + "-event" + std::to_string(e) + ".play";
            std::ofstream f(file);
            f << "# run " << runs << " of a random play; replay the whole of it with\n"
              << "#   mossbury-play" << startArgs << " --seed " << seed << " --monkey " << e << "\n";
            for (auto& line : m.script) f << line << "\n";
            err << "monkey: seed " << seed << ", event " << e << " (run " << runs << "): " << broken << "\n"
                << "monkey: the event was: ";
            for (size_t i = mark; i < m.script.size(); ++i) err << (i > mark ? "; " : "") << m.script[i];
            err << "\nmonkey: replay with: mossbury-play" << startArgs << " --seed " << seed << " --monkey " << e
                << " (this run's events are in " << file << ")\n";
            return 1;
        }
        if (session->exited()) {
            // A close button ended the app: start it again and go on playing.
            session.reset();
            session = start(error);
            if (!session) {
                err << "monkey: restarting: " << error << "\n";
                return 2;
            }
            // The player still refers to the destroyed session until this line; it must be pointed
            // at the new one before its next event. Its script restarts as well, since a saved
            // script covers one run.
            m.s = std::ref(*session);
            m.script.clear();
            ++runs;
        }
    }
    out << "monkey: " << events << " events in " << runs << " runs, seed " << seed
        << ": all invariants held; the win screen reached " << wins << " times, the lose screen " << losses
        << " times\n";
    return 0;
}

}  // namespace play
