// The shipped files, damaged: the art loader and the sound controller must say which file
// is wrong and what, never throw anything the host does not catch, and keep what is good.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "audio/SoundController_Mossbury.h"
#include "audio/sound_assets.h"
#include "engine/app/headless_app.h"
#include "engine/art/art_library.h"
#include "engine/platform/sha256.h"
#include "engine/sound/vorbis_check.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A folder per test process: ctest runs the cases in parallel.
fs::path scratchRoot() { return fs::temp_directory_path() / ("mossbury-bad-files-" + std::to_string(::getpid())); }

fs::path scratch(const std::string& what) {
    fs::path dir = scratchRoot() / what;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<fs::path> shippedArt() {
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(fs::path(MOSSBURY_SOURCE_DIR) / "art"))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every value in the document, as pointers, depth first.
void valuePaths(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
    out.push_back(at);
    if (j.is_object())
        for (auto& [k, v] : j.items()) valuePaths(v, at / k, out);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) valuePaths(j[i], at / i, out);
}

// Loads the folder; "" when it loaded, else the error. Anything but an ArtError escapes to
// the host uncaught, so it is a failure of its own.
std::string loadFolder(const fs::path& dir) {
    engine::art().clear();
    try {
        engine::art().loadFolder(dir.string());
        return "";
    } catch (const engine::ArtError& e) {
        return e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not an ArtError: " << e.what();
        return e.what();
    }
}

// Files no other file needs (the levels' own art): left out when another file is damaged,
// so each load reads no more than it must.
const std::vector<fs::path>& leafArt() {
    static const std::vector<fs::path> leaves = [] {
        std::vector<fs::path> out;
        auto files = shippedArt();
        fs::path dir = scratch("leaves");
        for (auto& without : files) {
            fs::remove_all(dir);
            fs::create_directories(dir);
            for (auto& f : files)
                if (f != without) fs::copy_file(f, dir / f.filename());
            if (loadFolder(dir).empty()) out.push_back(without);
        }
        fs::remove_all(dir);
        return out;
    }();
    return leaves;
}

// A fresh folder holding `damaged` and what it may need.
fs::path folderFor(const fs::path& damaged, const std::string& name) {
    fs::path dir = scratch(name);
    const auto& leaves = leafArt();
    for (auto& f : shippedArt())
        if (f == damaged || std::find(leaves.begin(), leaves.end(), f) == leaves.end())
            fs::copy_file(f, dir / f.filename());
    return dir;
}

class BadFiles : public ::testing::Test {
protected:
    void TearDown() override {
        engine::art().clear();
        fs::remove_all(scratchRoot());
    }
    engine::HeadlessApp app;
};

// Values of the wrong kind or range in a spread of places of each file: each either loads
// (and its symbols can be made and played) or fails naming that file.
TEST_F(BadFiles, WrongValuesInTheShippedArtNameTheirFile) {
    const std::vector<json> wrong = {"?", -1, json::object(), 1e12};
    constexpr size_t kSitesPerFile = 6;
    auto files = shippedArt();
    ASSERT_FALSE(files.empty());
    int refused = 0, loaded = 0;
    for (auto& f : files) {
        fs::path dir = folderFor(f, "art");
        const std::string good = slurp(f);
        json doc = json::parse(good, nullptr, true, true);
        std::vector<json::json_pointer> sites;
        valuePaths(doc, json::json_pointer(), sites);
        for (size_t n = 1; n <= kSitesPerFile; ++n) {
            const auto& site = sites[n * (sites.size() - 1) / kSitesPerFile];
            for (const json& value : wrong) {
                json broken = doc;
                broken[site] = value;
                spit(dir / f.filename(), broken.dump(1));
                std::string error = loadFolder(dir);
                SCOPED_TRACE(f.filename().string() + " " + site.to_string() + " = " + value.dump());
                if (error.empty()) {
                    ++loaded;
                    for (auto& name : engine::art().symbolNames()) {
                        auto clip = engine::art().make(name);
                        clip->nextFrame();
                    }
                    continue;
                }
                ++refused;
                EXPECT_NE(error.find((dir / f.filename()).string() + ": "), std::string::npos) << error;
            }
        }
        spit(dir / f.filename(), good);
        EXPECT_EQ(loadFolder(dir), "") << "the restored files load again";
    }
    EXPECT_GT(refused, 0) << "no damage was noticed at all";
    std::cout << "[ info ] " << refused << " damaged files refused, " << loaded << " harmless\n";
}

// Cut short anywhere, a file is refused with its name and where the text stopped.
TEST_F(BadFiles, ShippedArtCutShortNamesItsFile) {
    for (auto& f : shippedArt()) {
        fs::path dir = folderFor(f, "cut");
        const std::string good = slurp(f);
        for (size_t keep : {size_t(0), size_t(1), good.size() / 3, good.size() / 2, good.size() - 2}) {
            spit(dir / f.filename(), good.substr(0, keep));
            std::string error = loadFolder(dir);
            std::string path = (dir / f.filename()).string();
            EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << "cut at " << keep << ": " << error;
        }
    }
}

struct SoundDamage {
    const char* what;
    void (*damage)(const fs::path& file);
    const char* message;
};

const SoundDamage kSoundDamage[] = {
    {"missing", [](const fs::path& f) { fs::remove(f); }, ": sound file not found"},
    {"empty", [](const fs::path& f) { spit(f, ""); }, ": sound file is empty"},
    {"text", [](const fs::path& f) { spit(f, "not a sound\n"); }, ": not an Ogg/Vorbis sound file"},
    {"a folder", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); }, ": is a folder"},
    {"a FIFO", [](const fs::path& f) { fs::remove(f); ::mkfifo(f.c_str(), 0600); }, ": is a FIFO, not a regular file"},
    {"cut short", [](const fs::path& f) { spit(f, slurp(f).substr(0, 300)); }, ": cannot decode sound file: "},
    {"a bit of its setup flipped",
     [](const fs::path& f) { fs::copy_file(fs::path(MOSSBURY_SOURCE_DIR) / "tests/sdl/fixtures/flipped_setup.ogg", f,
                                           fs::copy_options::overwrite_existing); },
     ": cannot decode sound file: the decoder crashed on it (Floating point exception)"},
};

// The manifest lists every shipped sound with the hash sha256sum gives it, so none of them
// needs the slow check apart; a good file that is not listed still loads, after that check.
TEST(BadSoundFiles, TheManifestVouchesForEveryShippedSound) {
    const fs::path shipped = fs::path(MOSSBURY_SOURCE_DIR) / "assets" / "sounds";
    std::map<std::string, std::string> listed;
    std::istringstream manifest(slurp(shipped / "sounds.sha256"));
    for (std::string hash, name; manifest >> hash >> name;) listed[name] = hash;
    auto all = std::vector<SoundAsset>(kSoundAssets.begin(), kSoundAssets.end());
    all.insert(all.end(), kMusicAssets.begin(), kMusicAssets.end());
    for (const auto& a : all) {
        std::string file = std::string(a.asset) + ".ogg";
        EXPECT_EQ(listed[file], engine::sha256Hex(slurp(shipped / file))) << file;
    }
    fs::path dir = scratch("unlisted");
    fs::copy_file(fs::path(MOSSBURY_SOURCE_DIR) / "tests/sdl/fixtures/square.ogg", dir / "square.ogg");
    EXPECT_EQ(engine::checkSoundFile((dir / "square.ogg").string()), "");
    fs::remove_all(scratchRoot());
}

// One damaged sound costs that sound only: the message names it, every other asset is
// loaded, and asking for the damaged one is silence.
TEST(BadSoundFiles, OneDamagedSoundCostsOnlyItself) {
    const fs::path shipped = fs::path(MOSSBURY_SOURCE_DIR) / "assets" / "sounds";
    const std::string victim = kSoundAssets[SoundController_Mossbury::SOUND_CLICK].asset;
    for (const auto& c : kSoundDamage) {
        SCOPED_TRACE(c.what);
        fs::path dir = scratch(std::string("sounds-") + c.what);
        fs::remove(dir);
        fs::copy(shipped, dir);
        c.damage(dir / (victim + ".ogg"));
        engine::HeadlessApp fresh;  // a recording output with nothing loaded yet
        SoundController_Mossbury sc(dir.string());
        EXPECT_EQ(sc.loadErrors().rfind((dir / (victim + ".ogg")).string() + c.message, 0), 0u) << sc.loadErrors();
        for (const auto& a : kSoundAssets)
            EXPECT_EQ(fresh.sound().loaded(a.asset), a.asset != victim) << a.asset;
        for (const auto& a : kMusicAssets) EXPECT_TRUE(fresh.sound().loaded(a.asset)) << a.asset;
        sc.playSound(SoundController_Mossbury::SOUND_CLICK);
        EXPECT_FALSE(sc.sound(SoundController_Mossbury::SOUND_CLICK)->sounding());
        sc.playSound(SoundController_Mossbury::SOUND_DROP);
        EXPECT_TRUE(sc.sound(SoundController_Mossbury::SOUND_DROP)->sounding());
    }
    fs::remove_all(scratchRoot());
}

}  // namespace
