#include "tools/play/dead_end.h"

#include <fstream>
#include <sstream>
#include <ostream>

#include "engine/platform/random.h"
#include "tools/play/random_player.h"
#include "tools/play/script_runner.h"
#include "tools/play/target_path.h"

namespace play {
namespace {

std::string screenOf(Session& s) {
    std::string json;
    if (!s.state(json).empty()) return "";
    auto at = json.find("\"screen\":\"");
    if (at == std::string::npos) return "";
    at += 10;
    return json.substr(at, json.find('"', at) - at);
}

// From the preloader to the level the session was configured for; the replay file starts
// with the same lines.
const char* const kEnterLevel[] = {"load", "tick 48", "click BtnPlay", "tick 24", "click btnStart", "tick"};

std::string enterLevel(Session& s) {
    std::stringstream script, out, err;
    for (const char* line : kEnterLevel) script << line << "\n";
    if (runScript(s, script, out, err) != 0) return err.str();
    if (screenOf(s) != "level") return "btnStart did not start the level";
    return "";
}

}  // namespace

int runDeadEndCheck(const SessionFactory& start, int trials, uint64_t seed, int level,
                    std::ostream& out, std::ostream& err) {
    int finished = 0, left = 0;
    for (int trial = 1; trial <= trials; ++trial) {
        uint64_t trialSeed = seed * 1000003ULL + uint64_t(trial);
        engine::seedRandom(trialSeed);
        std::string error;
        auto s = start(error);
        if (!s) {
            err << "dead-end check: " << error << "\n";
            return 2;
        }
        if (auto e = enterLevel(*s); !e.empty()) {
            err << "dead-end check: " << e << "\n";
            return 2;
        }
        RandomPlayer p{*s, std::mt19937_64(trialSeed), {}};
        long prefix = p.between(0, 400);
        for (long i = 0; i < prefix && !s->exited(); ++i) p.event(true);
        // A prefix that closed the app or left the level proves nothing about dead ends.
        if (s->exited() || screenOf(*s) != "level") {
            ++left;
            continue;
        }
        if (auto e = s->autoplay(200000); !e.empty()) {
            std::string file = "dead-end-seed" + std::to_string(seed) + "-trial" + std::to_string(trial) + ".play";
            std::ofstream f(file);
            f << "# a dead-end trial: replay with mossbury-play --seed " << trialSeed << " --level "
              << level << " " << file << "\n";
            for (const char* line : kEnterLevel) f << line << "\n";
            for (auto& line : p.script) f << line << "\n";
            f << "autoplay\n";
            err << "dead-end check: seed " << seed << ", trial " << trial << " (prefix of " << prefix
                << " events): " << e << "\n"
                << "dead-end check: replay with: mossbury-play --seed " << trialSeed << " --level "
                << level << " " << file << "\n";
            return 1;
        }
        ++finished;
    }
    out << "dead-end check: " << finished << " trials reached the level-up pop-up after a random prefix";
    if (left) out << " (" << left << " prefixes left the level and were not counted)";
    out << "\n";
    return 0;
}

}  // namespace play
