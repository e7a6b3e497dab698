/*
 * Gives the host a single long-lived registry that builds the root, takes text settings and hands
 * out a probe. The start level is stored here and applied when a root is created, so it must be
 * configured before that; the other settings go straight into static fields.
 */
#include "game/module_registry.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "audio/Voices_Mossbury.h"
#include "game/Mossbury.h"
#include "game/Mossbury_probe.h"
#include "game/script_bindings.h"
#include "levels/framework/LevelTiming.h"

namespace {

class MossburyRegistry : public GameModuleRegistry {
public:
    std::unique_ptr<engine::DisplayObject> create(const std::string& className) override {
        if (className != "Mossbury") return nullptr;
        // The module's frame scripts go into the art the host has loaded.
        for (const auto& e : bindGameScripts()) std::fprintf(stderr, "mossbury: art: %s\n", e.c_str());
        // Nothing is kept between runs: a new root starts from a fresh shared state.
        Mossbury::resetSharedState();
        // Has to follow the reset, which puts the level back to 1 and would wipe this choice.
        if (startLevel_) Mossbury::currentLevel = startLevel_;
        return std::make_unique<Mossbury>();
    }

    void configure(const std::string& key, const std::string& value) override {
        const std::map<std::string, std::function<void(const std::string&)>> settings = {
            {"level",
             [this](const std::string& v) {
                 // Accepts one digit from 1 to 4; "0" or "12" leaves the earlier choice in place.
                 if (v.size() == 1 && v[0] >= '1' && v[0] <= '4') startLevel_ = v[0] - '0';
             }},
            {"timed", [](const std::string& v) { LevelTiming::timed = v == "1"; }},
            {"clock",
             [](const std::string& v) {
                 char* end = nullptr;
                 long n = std::strtol(v.c_str(), &end, 10);
                 // The whole text must be a number from 1 to 100000: "90" gives 90, while "",
                 // "90x" and "0" give 0.
                 LevelTiming::clock = !v.empty() && *end == 0 && n > 0 && n <= 100000 ? int(n) : 0;
             }},
            {"voices", [](const std::string& v) { Voices_Mossbury::enabled = v != "0"; }},
        };
        // An unknown key is ignored without a message.
        if (auto it = settings.find(key); it != settings.end()) it->second(value);
    }

    GameProbe* probe(engine::DisplayObject& root) override {
        auto* game = dynamic_cast<Mossbury*>(&root);
        if (!game) return nullptr;
        // A probe is reused for the same root. For another root it is replaced, which destroys the
        // old probe and ends the use of pointers handed out earlier.
        if (!probe_ || probe_->root() != game) probe_ = std::make_unique<MossburyProbe>(*game);
        return probe_.get();
    }

private:
    std::unique_ptr<MossburyProbe> probe_;
    int startLevel_ = 0;  // QA: the level the menu's Play leads to; 0 for level 1
};

}  // namespace

GameModuleRegistry& mossburyRegistry() {
    static MossburyRegistry registry;
    return registry;
}
