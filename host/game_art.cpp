#include "host/game_art.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <vector>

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

// A level's own art (levelN.json) is needed only once that level is played: the preloader and
// the menu come up without it, and it is read meanwhile.
bool levelOwn(const std::string& name) {
    if (name.rfind("level", 0) != 0 || name.size() <= 10 || name.substr(name.size() - 5) != ".json")
        return false;
    return std::all_of(name.begin() + 5, name.end() - 5, [](unsigned char c) { return std::isdigit(c); });
}

// Where files are fetched (the browser), only what the preloader draws comes before the first
// frame; web/build lists the same files as the page's first ones.
const char* const kPreloaderArtFiles[] = {"palette.json", "characters.json", "controls.json", "preloader.json"};

bool preloaderOwn(const std::string& name) {
    return std::any_of(std::begin(kPreloaderArtFiles), std::end(kPreloaderArtFiles),
                       [&](const char* f) { return name == f; });
}

// The levels' files, being read and parsed on another thread...
std::future<engine::ArtBatch> later;
// ...or the files after the first frame, waiting to be read here one at a time, the first
// of them perhaps parsed already.
std::vector<std::string> waiting;
std::optional<engine::ArtBatch> parsed;

// Loads what the first frame needs: all but the levels' own files, which go to `rest`. With
// `fetched`, only the preloader's files, and `rest` gets every other game file, there or
// not yet (the browser fetches them after the first frame): a file is checked when it is
// added, the shared ones before the levels' own, which use them.
bool loadFirst(std::string& error, std::vector<std::string>& rest, bool fetched = false) {
    auto comesLater = [fetched](const std::string& name) { return fetched ? !preloaderOwn(name) : levelOwn(name); };
    // An install ships the game's typeface; a build uses the system's copy of it.
    const std::string fonts = assetRoot() + "/fonts";
    std::error_code ec;
    if (std::filesystem::is_directory(fonts, ec)) engine::addFontFolder(fonts);
    const std::string dir = assetRoot() + "/art";
    for (const char* file : kGameArtFiles) {
        if (fetched && comesLater(file)) continue;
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
    std::vector<std::string> first;
    try {
        auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
        for (auto& f : engine::ArtLibrary::folderFiles(dir)) (comesLater(name(f)) ? rest : first).push_back(f);
        if (fetched) {
            for (const char* file : kGameArtFiles)
                if (comesLater(file) && std::find(rest.begin(), rest.end(), dir + "/" + file) == rest.end())
                    rest.push_back(dir + "/" + file);
            std::sort(rest.begin(), rest.end(), [&](const std::string& a, const std::string& b) {
                return std::make_pair(levelOwn(name(a)), a) < std::make_pair(levelOwn(name(b)), b);
            });
        }
        engine::art().add(engine::ArtLibrary::parseFiles(first));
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

bool addBatch(const std::function<engine::ArtBatch()>& parsed, std::string& error) {
    try {
        engine::art().add(parsed());
    } catch (const engine::ArtError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

bool loadGameArt(std::string& error) {
    std::vector<std::string> rest;
    return loadFirst(error, rest) && addBatch([&] { return engine::ArtLibrary::parseFiles(rest); }, error);
}

bool loadGameArtFirst(std::string& error) {
    std::vector<std::string> rest;
    if (!loadFirst(error, rest)) return false;
    later = std::async(std::launch::async, [rest] { return engine::ArtLibrary::parseFiles(rest); });
    return true;
}

bool finishGameArt(std::string& error) {
    while (!waiting.empty())
        if (!gameArtStep(error)) return false;
    if (!later.valid()) return true;
    // Waits only if the reading is not done yet.
    return addBatch([] { return later.get(); }, error);
}

bool loadGameArtFirstOnly(std::string& error) {
    waiting.clear();
    parsed.reset();
    return loadFirst(error, waiting, true);
}

std::string nextGameArt() { return waiting.empty() ? std::string() : waiting.front(); }

bool gameArtStep(std::string& error) {
    if (waiting.empty()) return true;
    if (!parsed) {
        try {
            parsed = engine::ArtLibrary::parseFiles({waiting.front()});
        } catch (const engine::ArtError& e) {
            error = e.what();
            return false;
        }
        return true;
    }
    waiting.erase(waiting.begin());
    auto batch = std::move(*parsed);
    parsed.reset();
    return addBatch([&] { return std::move(batch); }, error);
}
