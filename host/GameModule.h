#pragma once
// What the host and the headless driver see of the game module. The module exports one C
// function, `mossbury_module`, that returns its registry; classes are found in it by name.
#include <memory>
#include <string>

#include "engine/display/display_object.h"

// The operations the host calls on the game root.
class GameRoot {
public:
    virtual ~GameRoot() = default;
    virtual void Main() = 0;
    virtual void setPortal(const std::string& code) = 0;
    virtual void pauseGame() = 0;
};

// Questions the headless driver asks of a running game (QA only; the host never calls these).
class GameProbe {
public:
    virtual ~GameProbe() = default;
    // One JSON object: the keys of the driver's `state` command.
    virtual std::string stateJson() = 0;
    // A field of the current level or of the root's shared state; false if unknown.
    virtual bool field(const std::string& name, std::string& value) = 0;
    // One decision of the level bot: acts (press/move through the stage) or waits; returns
    // false once the current level shows its level-up pop-up, or if there is no level.
    virtual bool autoplayStep() = 0;
    // What the game itself knows must always hold (one screen shown, at most one pause
    // screen, ...); "" when all hold, else the first that fails.
    virtual std::string invariants() { return ""; }
};

// What the game root uses of the host, its parent object. The root checks that the host
// exists before each call.
class GameHost {
public:
    virtual ~GameHost() = default;
    virtual const std::string& hostGameState() const = 0;
    virtual void setOutGoingLinks() = 0;
    virtual void showPopup() = 0;
    virtual void trackScreen(const std::string& name = "unknown") = 0;
    // Asked for every 60 ticks by the result screens; a host may leave it doing nothing.
    virtual void backBtn_Press() {}
};

class GameModuleRegistry {
public:
    virtual ~GameModuleRegistry() = default;
    // A new instance of the named class, or null if the module has no such class.
    virtual std::unique_ptr<engine::DisplayObject> create(const std::string& className) = 0;
    // QA settings before the root is created: "level" ("1".."4"), "timed" ("1"/"0"),
    // "voices" ("0": the lines are not spoken).
    virtual void configure(const std::string& key, const std::string& value) = 0;
    // The probe of a root this module created (null for anything else).
    virtual GameProbe* probe(engine::DisplayObject& root) = 0;
};

extern "C" GameModuleRegistry* mossbury_module();
using MossburyModuleEntry = GameModuleRegistry* (*)();
