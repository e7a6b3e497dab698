// mossbury-play: the headless driver. Same game module, no window, no sound card, a virtual
// clock; reads a line script and prints what it is asked.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/random.h"
#include "tools/play/dead_end.h"
#include "tools/play/monkey.h"
#include "tools/play/script_runner.h"
#include "tools/play/session.h"

namespace {

const char* kUsage =
    "usage: mossbury-play [--seed N] [--tick-rate N] [--level N] [--timed [--clock SECONDS]]\n"
    "                     [--monkey N]\n"
    "                     [--dead-ends TRIALS] [--no-voices]\n"
    "                     [--art FILE ... --symbol NAME] [SCRIPT]\n";

// Returns false both for --help, with `error` left empty, and for a bad command line, with `error`
// saying why. main tells the two apart by that text, so each new failure path must set it.
bool parseArgs(int argc, char** argv, play::Options& o, std::string& error) {
    // Reads the value that follows option `i` and moves `i` onto it, so the loop below does not
    // take the value for an option or a script name.
    auto number = [&](int& i, long lo, long hi, long& v) {
        if (i + 1 >= argc) { error = std::string(argv[i]) + " needs a value"; return false; }
        char* end = nullptr;
        v = std::strtol(argv[++i], &end, 10);
        // The value must be one whole decimal number: "" fails on the first test, and "12x" fails
        // because parsing stops at the x.
        if (!*argv[i] || *end || v < lo || v > hi) {
            // `i` already stands on the value here, so the option's name is one place back.
            error = std::string(argv[i - 1]) + ": bad value \"" + argv[i] + "\"";
            return false;
        }
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long v = 0;
        if (a == "--seed") { if (!number(i, 0, 0x7fffffffL, v)) return false; o.seed = uint64_t(v); }
        else if (a == "--tick-rate") { if (!number(i, 1, 240, v)) return false; o.tickRate = int(v); }
        else if (a == "--level") { if (!number(i, 1, 4, v)) return false; o.level = int(v); }
        else if (a == "--monkey") { if (!number(i, 1, 100000000L, v)) return false; o.monkey = v; }
        else if (a == "--dead-ends") { if (!number(i, 1, 100000L, v)) return false; o.deadEnds = int(v); }
        else if (a == "--timed") o.timed = true;
        else if (a == "--clock") { if (!number(i, 1, 100000L, v)) return false; o.clock = int(v); }
        else if (a == "--no-voices") o.voices = false;
        else if (a == "--art") {
            if (i + 1 >= argc) { error = "--art needs a file"; return false; }
            o.artFiles.push_back(argv[++i]);
        } else if (a == "--symbol") {
            if (i + 1 >= argc) { error = "--symbol needs a name"; return false; }
            o.symbol = argv[++i];
        } else if (a == "--help" || a == "-h") { error = ""; return false; }
        else if (!a.empty() && a[0] == '-') { error = "unknown option " + a; return false; }
        else if (o.script.empty()) o.script = a;
        else { error = "more than one script given"; return false; }
    }
    // True when just one of the two was given. main looks only at `symbol` to choose the kind of
    // session, so a file without a symbol would otherwise start the game and be ignored.
    if (o.artFiles.empty() != o.symbol.empty()) {
        error = "--art and --symbol go together";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    play::Options o;
    std::string error;
    if (!parseArgs(argc, argv, o, error)) {
        if (!error.empty()) std::cerr << "mossbury-play: " << error << "\n";
        std::cerr << kUsage;
        // Asking for help is a success, a bad command line is 2; the usage goes to stderr in both
        // cases.
        return error.empty() ? 0 : 2;
    }
    // Seeded before any session is built, so engine random numbers drawn while one starts up
    // follow the seed too.
    engine::seedRandom(o.seed);
    // Random play needs a factory and not one session, because it starts afresh each time the app
    // exits. `o` is held by reference, which is fine as the runs end before main does.
    auto start = [&o](std::string& err) {
        return o.symbol.empty() ? play::makeGameSession(o, err) : play::makeArtSession(o, err);
    };
    // Random play wins over the dead-end check, and both win over a script. The text built here
    // goes into the replay command; level 2 with a 30 second clock gives " --level 2 --clock 30".
    if (o.monkey > 0)
        return play::runMonkey(start, o.monkey, o.seed, std::cout, std::cerr,
                               (o.level > 0 ? " --level " + std::to_string(o.level) : "") +
                                   (o.timed ? " --timed" : "") +
                                   (o.clock > 0 ? " --clock " + std::to_string(o.clock) : ""));
    // The dead-end check needs a definite level, so 0 (as the game starts) becomes level 1.
    if (o.deadEnds > 0) return play::runDeadEndCheck(start, o.deadEnds, o.seed, o.level > 0 ? o.level : 1, std::cout, std::cerr);
    auto session = o.symbol.empty() ? play::makeGameSession(o, error) : play::makeArtSession(o, error);
    if (!session) {
        std::cerr << "mossbury-play: " << error << "\n";
        return 2;
    }
    if (o.script.empty()) return play::runScript(*session, std::cin, std::cout, std::cerr);
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "mossbury-play: cannot read script " << o.script << "\n";
        return 2;
    }
    return play::runScript(*session, in, std::cout, std::cerr);
}
