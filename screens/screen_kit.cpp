#include "screens/screen_kit.h"

#include "audio/SoundController_Mossbury.h"
#include "engine/app/runtime.h"
#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "game/Mossbury.h"

std::shared_ptr<const engine::ClipDef> screenSymbol(const char* name) {
    auto def = engine::art().symbol(name);
    if (!def) engine::reportArtGap(std::string("no symbol \"") + name + "\" in the art");
    return def;
}

Mossbury* rootOf(engine::DisplayObject* o) {
    return o ? engine::findAncestor<Mossbury>(o->parent()) : nullptr;
}

void hideLinkControls(engine::Container& screen, std::initializer_list<const char*> names) {
    if (Mossbury::isOutGoingLinks) return;
    for (const char* n : names)
        if (auto* o = screen.getChildByName(n)) o->visible = false;
}

void showSystemPointer() {
    engine::services().showSystemPointer(true);
    if (auto* st = engine::Stage::current()) st->systemPointerVisible = true;
}

void playSfx(int id) {
    if (Mossbury::soundController) Mossbury::soundController->playSound(id);
}

void stopSfx(int id) {
    if (Mossbury::soundController) Mossbury::soundController->stopSound(id);
}

void stopAllSfx() {
    if (Mossbury::soundController) Mossbury::soundController->stopAllSoundEffects();
}

const std::string& pressedName(const engine::Event& e) {
    static const std::string none;
    return e.target ? e.target->name : none;
}
