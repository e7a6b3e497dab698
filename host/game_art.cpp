#include "host/game_art.h"

#include "engine/art/art_library.h"
#include "host/asset_root.h"

bool loadGameArt(std::string& error) {
    const std::string dir = assetRoot() + "/art";
    try {
        engine::art().loadFolder(dir);
    } catch (const engine::ArtError& e) {
        error = e.what();
        return false;
    }
    if (!engine::art().has("MainClass")) {
        error = dir + ": no art file holds the preloader symbol \"MainClass\"";
        return false;
    }
    return true;
}
