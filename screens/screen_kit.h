#pragma once
// Small pieces every screen uses.
#include <initializer_list>
#include <memory>

#include "engine/display/clip.h"

class Mossbury;

// A screen's symbol; an empty picture (reported as an art gap) if the art lacks it.
std::shared_ptr<const engine::ClipDef> screenSymbol(const char* name);
// The game root above an object, or null.
Mossbury* rootOf(engine::DisplayObject* o);
// Hides the named children while outgoing links are off.
void hideLinkControls(engine::Container& screen, std::initializer_list<const char*> names);
void showSystemPointer();
// The sound controller's effects, when it exists.
void playSfx(int id);
void stopSfx(int id);
void stopAllSfx();
// The pressed object's instance name.
const std::string& pressedName(const engine::Event& e);
