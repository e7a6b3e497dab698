#include "host/game_art.h"

#include <filesystem>

#include "engine/art/art_library.h"
#include "engine/render/fonts.h"
#include "host/asset_root.h"

namespace {

// The art files the game is made of. A missing one is named as such, rather than blamed on
// whichever file happens to refer to its symbols.
const char* const kGameArtFiles[] = {
    "palette.json", "characters.json", "controls.json", "preloader.json", "screens.json",
    "level_common.json", "level1.json", "level2.json", "level3.json", "level4.json",
};

}  // namespace

bool loadGameArt(std::string& error) {
    // An install ships the game's typeface; a build uses the system's copy of it.
    const std::string fonts = assetRoot() + "/fonts";
    std::error_code ec;
    if (std::filesystem::is_directory(fonts, ec)) engine::addFontFolder(fonts);
    const std::string dir = assetRoot() + "/art";
    for (const char* file : kGameArtFiles) {
        std::error_code ec;
        auto st = std::filesystem::status(dir + "/" + file, ec);
        if (!std::filesystem::exists(st)) {
            error = dir + "/" + file + ": art file not found";
            return false;
        }
        if (!std::filesystem::is_regular_file(st)) {
            error = dir + "/" + file + ": is not a regular file";
            return false;
        }
    }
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
