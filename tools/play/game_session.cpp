// The whole app as the device starts it: the host with its preloader, then the game module.
#ifdef MOSSBURY_PLAY_HAS_HOST
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/app/runtime.h"
#include "engine/art/art_library.h"
#include "host/MainClass.h"
#include "host/game_art.h"
#include "tools/play/script_line.h"
#include "tools/play/session.h"
#include "tools/play/target_path.h"

namespace play {
namespace {

constexpr const char* kNoLevel = "autoplay: no level is being played";

class GameSession : public Session {
public:
    explicit GameSession(const Options& o) {
        stage().setTickRate(o.tickRate);
        host_ = stage().add(std::make_unique<MainClass>());
        if (o.level > 0) host_->configureModule("level", std::to_string(o.level));
        host_->configureModule("timed", o.timed ? "1" : "0");
        host_->configureModule("clock", std::to_string(o.clock));
        host_->configureModule("voices", o.voices ? "1" : "0");
    }

    std::string load() override {
        for (int i = 0; !host_->startArmed(); ++i) {
            if (i >= 5000) return "load: the start button was not armed after 5000 ticks";
            app().tick();
        }
        std::string error;
        auto target = resolveTarget(stage(), "start2", error);
        if (!target) return "load: " + error;
        stage().pointerDown(target->point.x, target->point.y);
        stage().pointerUp(target->point.x, target->point.y);
        if (host_->GameState != "play")
            return "load: " + (host_->lastError().empty() ? std::string("the game did not start")
                                                          : host_->lastError());
        return "";
    }

    std::string state(std::string& json) override {
        if (GameProbe* p = host_->probe()) {
            json = p->stateJson();
            return "";
        }
        json = preloaderState();
        return "";
    }

    std::string field(const std::string& name, std::string& value) override {
        GameProbe* p = host_->probe();
        if (!p) return "field: the game is not loaded";
        if (!p->field(name, value)) return "field: no field \"" + name + "\"";
        return "";
    }

    std::string autoplay(int maxTicks) override { return play(maxTicks, nullptr); }

    std::string bot(int maxTicks) override {
        // A player who knows the way: Start on a level's page; then the level's bot, where
        // not finishing in the time given is fine; at the level-up pop-up (or on a page with
        // no bot) Next.
        if (screen() == "tutorial") {
            clickIfShown("btnStart");
            for (int i = 0; i < 24; ++i) app().tick();
        }
        std::string unfinished = play(maxTicks, nullptr);
        if (unfinished.empty() || unfinished == kNoLevel) {
            for (int i = 0; i < 48; ++i) app().tick();  // the pop-up comes in before Next takes a press
            clickIfShown("btnNext");
        }
        return "";
    }

    std::string screen() override {
        GameProbe* p = host_->probe();
        return p ? nlohmann::json::parse(p->stateJson()).value("screen", "") : "preloader";
    }

    std::string playTo(const std::string& field, const std::string& value, int maxTicks) override {
        std::string last;
        bool seen = false;
        std::string failure = play(maxTicks, [&](GameProbe& p) {
            seen = p.field(field, last) || seen;
            return seen && last == value;
        });
        if (failure.empty() || failure.rfind("playto: ", 0) != 0) return failure;
        // Whether the level ended or the ticks ran out, the script asked for what never came.
        if (!seen) return "playto: no field \"" + play::excerpt(field) + "\" (" + failure.substr(8) + ")";
        return "playto: \"" + play::excerpt(field) + "\" never showed \"" + play::excerpt(value) + "\" (last \"" +
               play::excerpt(last) + "\"; " + failure.substr(8) + ")";
    }

    std::string invariants() override;

private:
    // The bot plays until the level-up pop-up, or until `reached` holds.
    std::string play(int maxTicks, const std::function<bool(GameProbe&)>& reached) {
        GameProbe* p = host_->probe();
        if (!p) return "autoplay: the game is not loaded";
        for (int t = 0; t < maxTicks && !exited(); ++t) {
            if (reached && reached(*p)) return "";
            // A paused level is resumed first, as a player would with the pause screen's play.
            std::string paused;
            if (p->field("Paused", paused) && paused == "true") {
                std::string error;
                if (auto play = resolveTarget(stage(), "btnPlay", error)) {
                    stage().pointerDown(play->point.x, play->point.y);
                    stage().pointerUp(play->point.x, play->point.y);
                }
                app().tick();
                continue;
            }
            if (!p->autoplayStep()) {
                std::string up;
                bool over = p->field("levelPop", up) && up == "true";
                if (reached) return over ? "playto: the level ended first" : "playto: no level is being played";
                return over ? "" : kNoLevel;
            }
            app().tick();
        }
        if (reached && reached(*p)) return "";
        if (reached) return "playto: not reached in " + std::to_string(maxTicks) + " ticks";
        return "autoplay: the level did not reach its level-up pop-up in " + std::to_string(maxTicks) +
               " ticks";
    }

    void clickIfShown(const std::string& path) {
        std::string error;
        if (auto t = resolveTarget(stage(), path, error)) {
            stage().pointerDown(t->point.x, t->point.y);
            stage().pointerUp(t->point.x, t->point.y);
        }
    }

    // Before the module is loaded there is no root: its shared state is what a fresh run starts
    // with, and no sound controller exists yet.
    std::string preloaderState() const {
        const nlohmann::json zeros = {0, 0, 0, 0};
        nlohmann::json s = {{"screen", "preloader"}, {"overlays", nlohmann::json::array()},
                            {"gameState", ""}, {"hostGameState", host_->GameState},
                            {"currentLevel", 1}, {"paused", false}, {"isLevelUp", false},
                            {"totalScore", zeros}, {"levelScore", zeros}, {"bonusScore", zeros},
                            {"star", 0}, {"starCount", 0}, {"musicOff", false}, {"soundOff", false},
                            {"musicVolume", 0.6}, {"soundVolume", 0.6}, {"music", -1},
                            {"sounding", nlohmann::json::array()},
                            {"exited", engine::services().exited()}};
        return s.dump();
    }

    MainClass* host_ = nullptr;
};

std::string GameSession::invariants() {
    GameProbe* p = host_->probe();
    if (exited()) {
        // Once the app has ended, a second of the clock running on must start no sound.
        size_t before = app().sound().starts().size();
        for (int i = 0; i < 24; ++i) app().tick();
        size_t after = app().sound().starts().size();
        if (after != before) return "\"" + app().sound().starts()[before].asset + "\" started after the app exited";
        return "";
    }
    // The game's own rules, and each level's, through the probe.
    return p ? p->invariants() : "";
}

}  // namespace

std::unique_ptr<Session> makeGameSession(const Options& o, std::string& error) {
    static bool artLoaded = false;
    if (!artLoaded) {
        if (!loadGameArt(error)) return nullptr;
        artLoaded = true;
    }
    return std::make_unique<GameSession>(o);
}

}  // namespace play
#endif
