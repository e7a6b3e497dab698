#pragma once
#include <memory>
#include <string>

#include "engine/app/headless_app.h"

namespace play {

// What a script drives: a symbol of an art file, or the whole app as the device starts it.
class Session {
public:
    virtual ~Session() = default;
    engine::HeadlessApp& app() { return app_; }
    engine::Stage& stage() { return app_.stage(); }

    // Commands that need the game module; the default answers say why they can't run.
    virtual std::string load() { return "load needs the game (run without --art)"; }
    virtual std::string state(std::string& json) { (void)json; return "state needs the game"; }
    virtual std::string field(const std::string& name, std::string& value) {
        (void)name; (void)value;
        return "field needs the game";
    }
    virtual std::string autoplay(int maxTicks) { (void)maxTicks; return "autoplay needs the game"; }
    // The level's bot plays until a field shows a value (screenshots of a chapter, debugging).
    virtual std::string playTo(const std::string& field, const std::string& value, int maxTicks) {
        (void)field; (void)value; (void)maxTicks;
        return "playto needs the game";
    }
    // The level's bot plays up to `maxTicks` (to its level-up pop-up); never a failure.
    virtual std::string bot(int maxTicks) { (void)maxTicks; return "bot needs the game"; }
    // The screen shown ("welcome", "level", "win", ...; "" without the game).
    virtual std::string screen() { return ""; }
    bool exited() { return app_.services().exited(); }
    // The invariants the random player checks after every event; "" when they hold.
    virtual std::string invariants() { return ""; }

protected:
    engine::HeadlessApp app_;
};

struct Options {
    uint64_t seed = 1;
    int tickRate = 24;
    int level = 0;       // 0: as the game starts
    bool timed = false;
    int clock = 0;       // seconds each level allows; 0: its own
    bool voices = true;  // false: the lines are not spoken
    long monkey = 0;     // random events; 0: run a script
    int deadEnds = 0;    // dead-end trials; 0: none
    std::vector<std::string> artFiles;
    std::string symbol;
    std::string script;  // file; empty: stdin
};

// A session on one symbol of art files (`--art FILE --symbol NAME`); error text on failure.
std::unique_ptr<Session> makeArtSession(const Options& o, std::string& error);
// The whole app: host, preloader, game module (null with error if the host is not built in).
std::unique_ptr<Session> makeGameSession(const Options& o, std::string& error);

}  // namespace play
