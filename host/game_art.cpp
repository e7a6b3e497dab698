#include "host/game_art.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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
// frame; web/build reads this list for the page's first files.
const char* const kPreloaderArtFiles[] = {"palette.json", "characters.json", "controls.json", "preloader.json"};

bool preloaderOwn(const std::string& name) {
    return std::any_of(std::begin(kPreloaderArtFiles), std::end(kPreloaderArtFiles),
                       [&](const char* f) { return name == f; });
}

// The game's art files, checked and split: what the first frame needs, and what can follow
// it (the levels' own files; with `fetched`, every file but the preloader's, there or not
// yet, as the browser fetches them after the first frame, the shared ones before the
// levels' own, which use them). A file that comes later is checked when it is added.
struct Listing {
    std::string error;
    std::vector<std::string> first, rest;
};

Listing listArt(const std::string& dir, bool fetched = false) {
    auto comesLater = [fetched](const std::string& name) { return fetched ? !preloaderOwn(name) : levelOwn(name); };
    Listing out;
    for (const char* file : kGameArtFiles) {
        if (fetched && comesLater(file)) continue;
        std::error_code ec;
        auto st = std::filesystem::status(dir + "/" + file, ec);
        if (!std::filesystem::exists(st)) {
            out.error = dir + "/" + file + ": art file not found";
            return out;
        }
        if (!std::filesystem::is_regular_file(st)) {
            out.error = dir + "/" + file + ": is not a regular file";
            return out;
        }
    }
    try {
        auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
        for (auto& f : engine::ArtLibrary::folderFiles(dir)) (comesLater(name(f)) ? out.rest : out.first).push_back(f);
        if (fetched) {
            for (const char* file : kGameArtFiles)
                if (comesLater(file) && std::find(out.rest.begin(), out.rest.end(), dir + "/" + file) == out.rest.end())
                    out.rest.push_back(dir + "/" + file);
            std::sort(out.rest.begin(), out.rest.end(), [&](const std::string& a, const std::string& b) {
                return std::make_pair(levelOwn(name(a)), a) < std::make_pair(levelOwn(name(b)), b);
            });
        }
    } catch (const engine::ArtError& e) {
        out.error = e.what();
    }
    return out;
}

// The levels' parsed files are freed once added, but the allocator keeps their pages (their
// threads' arenas): given back, what the game holds later does not come on top of them.
void giveBackParsedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Loads what the first frame needs.
std::string loadFirst(const std::string& dir, const std::vector<std::string>& files) {
    // An install ships the game's typeface; a build uses the system's copy of it.
    const std::string fonts = assetRoot() + "/fonts";
    std::error_code ec;
    if (std::filesystem::is_directory(fonts, ec)) engine::addFontFolder(fonts);
    try {
        engine::art().add(engine::ArtLibrary::parseFiles(files));
    } catch (const engine::ArtError& e) {
        return e.what();
    }
    if (!engine::art().has("MainClass")) return dir + ": no art file holds the preloader symbol \"MainClass\"";
    return "";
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

// The window's loading: the first files, loaded on another thread while the window opens,
// and the levels' files, each read and parsed meanwhile on a thread of its own and, once the
// first files are in, built there too; added between frames once the first frame is up, in
// name order.
struct Loading {
    std::shared_future<std::string> first;
    std::vector<std::future<engine::ArtBatch>> levels;
    size_t added = 0;
    std::string failed;  // kept, so every later step reports it
};

// Made after the art library, so it ends first: the reading threads, which build against the
// library, are waited for before the library goes, however the app ends (statics end in the
// reverse order of their making).
Loading& loading() {
    engine::art();
    static Loading l;
    return l;
}

// Adds the levels' files built so far, or all of them with `wait`; a slice adds one at most.
// The memory they were parsed in goes back to the system once all are in, for a game that
// goes on (`ending`: it is not worth its time).
bool addLevels(bool wait, std::string& error, bool ending = false) {
    if (!awaitFirstArt(error)) return false;
    Loading& l = loading();
    // Adding one changes the library that the builds still running read: a slice adds none
    // until all are built.
    auto built = [](std::future<engine::ArtBatch>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    if (!wait && !std::all_of(l.levels.begin() + long(l.added), l.levels.end(), built)) return true;
    for (; l.added < l.levels.size(); ++l.added) {
        auto& next = l.levels[l.added];
        if (!addBatch([&] { return next.get(); }, error)) {
            l.failed = error;
            return false;
        }
        if (!wait) {
            ++l.added;
            break;
        }
    }
    if (l.added == l.levels.size() && !l.levels.empty()) {
        l.levels.clear();
        l.added = 0;
        if (!ending) giveBackParsedMemory();
    }
    return true;
}

// The browser's files after the first frame, waiting to be read here one at a time, the
// first of them perhaps parsed already.
std::vector<std::string> waiting;
std::optional<engine::ArtBatch> parsed;

}  // namespace

bool loadGameArt(std::string& error) {
    const std::string dir = assetRoot() + "/art";
    Listing files = listArt(dir);
    if (files.error.empty()) files.error = loadFirst(dir, files.first);
    error = files.error;
    return error.empty() && addBatch([&] { return engine::ArtLibrary::parseFiles(files.rest); }, error);
}

void startGameArt() {
    loading() = Loading{};
    const std::string dir = assetRoot() + "/art";
    Listing files = listArt(dir);
    if (!files.error.empty()) {
        loading().failed = files.error;
        return;
    }
    // The levels are built against the first files, so only once those are in the library;
    // until the levels are added, nothing changes the library and the builds only read it.
    auto firstIn = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> libraryReady = firstIn->get_future().share();
    for (auto& file : files.rest)
        loading().levels.push_back(std::async(std::launch::async, [file, libraryReady] {
            engine::ArtBatch parsed = engine::ArtLibrary::parseFiles({file});
            // The first files broken: that is the error to report, and nothing is built on them.
            if (!libraryReady.get()) return engine::ArtBatch{};
            return engine::art().build(std::move(parsed));
        }));
    loading().first = std::async(std::launch::async, [dir, names = files.first, firstIn] {
        std::string error;
        try {
            error = loadFirst(dir, names);
        } catch (...) {
            firstIn->set_value(false);
            throw;
        }
        firstIn->set_value(error.empty());
        engine::prepareFonts();  // the window's first frame has a text
        return error;
    }).share();
}

bool awaitFirstArt(std::string& error) {
    if (loading().first.valid()) {
        loading().failed = loading().first.get();
        loading().first = {};
    }
    error = loading().failed;
    return error.empty();
}

bool loadGameArtFirst(std::string& error) {
    startGameArt();
    return awaitFirstArt(error);
}

bool stepGameArt(bool& done, std::string& error) {
    bool ok = addLevels(false, error);
    done = !ok || loading().added == loading().levels.size();
    return ok;
}

bool finishReadArt(std::string& error) { return addLevels(true, error); }

bool finishGameArt(std::string& error) {
    while (!waiting.empty())
        if (!gameArtStep(error)) return false;
    return addLevels(true, error, true);
}

bool loadGameArtFirstOnly(std::string& error) {
    waiting.clear();
    parsed.reset();
    const std::string dir = assetRoot() + "/art";
    Listing files = listArt(dir, true);
    if (files.error.empty()) files.error = loadFirst(dir, files.first);
    error = files.error;
    waiting = files.rest;
    return error.empty();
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
