// The host: preloader, the exit question before loading, and loading the game module.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/headless_app.h"
#include "engine/art/art_library.h"
#include "engine/platform/module_loader.h"
#include "host/MainClass.h"
#include "host/game_art.h"

namespace {

// Gives a full path next to the test program, so the modules are found whatever the working
// directory is.
std::string besideTests(const std::string& file) { return engine::executableDir() + "/" + file; }

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The art library is shared by the whole process, so what an earlier test loaded must go
        // first.
        engine::art().clear();
        std::string error;
        // A fatal failure here makes the test body be skipped, so no test runs without its art.
        ASSERT_TRUE(loadGameArt(error)) << error;
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed, and then host is still null. The host leaves the
        // stage before dropped objects are freed and the art is cleared.
        if (host) app.stage().removeChild(host);
        engine::freeDroppedObjects();
        engine::art().clear();
    }
    MainClass& make(const std::string& modulePath) {
        // The stage takes ownership; host is a plain pointer that stays good until TearDown
        // removes the object.
        host = app.stage().add(std::make_unique<MainClass>(modulePath));
        return *host;
    }
    // Plays the preloader until start is armed, then presses and releases it.
    void pressStart() {
        // The limit of 400 ticks turns a preloader that never arms into a failure instead of an
        // endless loop.
        for (int i = 0; i < 400 && !host->startArmed(); ++i) app.tick();
        // An ASSERT in a helper leaves only the helper; the test that called pressStart goes on to
        // its own checks.
        ASSERT_TRUE(host->startArmed()) << "the preloader never armed start2";
        auto* start = host->find("bar.bar.start2");
        // The button can sit under either of two clips, so the second path is tried when the first
        // finds nothing.
        if (!start) start = host->find("bar.bar1.start2");
        ASSERT_NE(start, nullptr);
        auto b = start->boundsIn(nullptr);
        // Presses the middle of the button, worked out from its bounds at this moment.
        app.stage().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        app.stage().pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    }

    engine::HeadlessApp app;
    MainClass* host = nullptr;
};

struct LoadFailure {
    const char* module;
    const char* message;
};

// Joins the host fixture to a table of cases, so each bad module gets a fresh app and preloader.
class HostLoadFailure : public HostTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(HostLoadFailure, SaysWhyAndKeepsThePreloader) {
    MainClass& m = make(besideTests(GetParam().module));
    pressStart();
    EXPECT_EQ(m.lastError(), GetParam().message);
    EXPECT_EQ(m.loadedObject, nullptr);
    EXPECT_EQ(m.GameState, "menu");
    EXPECT_NE(m.getChildByName("mc2"), nullptr) << "the preloader stays";
    EXPECT_NE(m.getChildByName("bar"), nullptr);
    // Another press tries again.
    testing::internal::CaptureStderr();
    // The first attempt ran before the capture began, so the captured text comes from this second
    // one alone.
    m.loadGameModule();
    // The message itself, word for word, on its own line; a missing file's reason may follow,
    // naming the file, for whoever reads the log.
    std::string printed = testing::internal::GetCapturedStderr();
    // If nothing ended in a newline, find gives npos and adding 1 wraps to 0; the first line is
    // then empty and the comparison fails as it should.
    EXPECT_EQ(printed.substr(0, printed.find('\n') + 1), std::string(GetParam().message) + "\n");
    std::string reason = printed.substr(printed.find('\n') + 1);
    if (!reason.empty()) {
        EXPECT_NE(reason.find(GetParam().module), std::string::npos) << reason;
    }
}

// The missing file gets a general message, while the other two cases name the module in theirs.
// Messages are compared whole, so a change of wording in the host must be made here too.
INSTANTIATE_TEST_SUITE_P(
    Host, HostLoadFailure,
    ::testing::Values(LoadFailure{"libNoSuchModule.so", "Cannot load the specified file."},
                      LoadFailure{"libmossbury_test_noentry.so",
                                  "Mossbury definition not found in libmossbury_test_noentry.so"},
                      LoadFailure{"libmossbury_test_noclass.so",
                                  "Mossbury definition not found in libmossbury_test_noclass.so"}));

TEST_F(HostTest, StartLoadsTheGameUnderThePatch) {
    MainClass& m = make(MainClass::defaultModulePath());
    EXPECT_TRUE(m.getChildByName("blackpatch")->visible);
    pressStart();
    // Stops the test here if loading failed, with the host's own reason, before the checks below
    // use the root and its probe.
    ASSERT_NE(m.loadedObject, nullptr) << m.lastError();
    EXPECT_EQ(m.lastError(), "");
    EXPECT_EQ(m.GameState, "play");
    EXPECT_EQ(m.getChildByName("mc2"), nullptr);
    EXPECT_EQ(m.getChildByName("bar"), nullptr);
    ASSERT_EQ(m.numChildren(), 3);  // the root, then the patch above it; gtext beneath
    EXPECT_EQ(m.childAt(2)->name, "blackpatch");
    EXPECT_EQ(m.childAt(1), m.loadedObject);
    ASSERT_NE(m.probe(), nullptr);
    // Text that is not valid JSON makes parse throw, which also fails the test.
    auto state = nlohmann::json::parse(m.probe()->stateJson());
    EXPECT_EQ(state["screen"], "welcome");
    EXPECT_EQ(state["hostGameState"], "play");
    EXPECT_EQ(state["music"], 0);
    for (const char* key : {"screen", "overlays", "gameState", "hostGameState", "currentLevel", "paused",
                            "isLevelUp", "totalScore", "levelScore", "bonusScore", "star", "starCount",
                            "musicOff", "soundOff", "musicVolume", "soundVolume", "music", "sounding", "exited"})
        EXPECT_TRUE(state.contains(key)) << key;
    // The loop above proves that 19 names are present, and this size proves there are no others. A
    // new state key needs both the list and this number changed.
    EXPECT_EQ(state.size(), 19u);
    // Once the game runs, the back key is the root's: no system dialog.
    app.stage().keyDown(engine::Key::Back);
    EXPECT_TRUE(app.services().questions.empty());
    m.loadGameModule();  // a second start makes no second root
    EXPECT_EQ(m.numChildren(), 3);
}

TEST_F(HostTest, BackKeyBeforeLoadingAsksTheSystemDialog) {
    MainClass& m = make(MainClass::defaultModulePath());
    // The refusal comes first because a YES! ends in exited, after which the NO! case could no
    // longer be told apart.
    app.services().dialogAnswer = "NO!";
    EXPECT_TRUE(app.stage().keyDown(engine::Key::Back)) << "the system's default is refused";
    // Must hold before the first question is read, since indexing an empty list is undefined.
    ASSERT_EQ(app.services().questions.size(), 1u);
    const auto& q = app.services().questions[0];
    EXPECT_EQ(q.title, "Do you really want to exit?");
    EXPECT_EQ(q.message, "Yes or no?");
    EXPECT_EQ(q.yes, "YES!");
    EXPECT_EQ(q.no, "NO!");
    EXPECT_FALSE(app.services().exited());
    EXPECT_NE(m.getChildByName("mc2"), nullptr);
    // The answer is set before the key goes down because the test dialog replies during the key
    // press: exited is checked straight after it.
    app.services().dialogAnswer = "YES!";
    app.stage().keyDown(engine::Key::Back);
    EXPECT_TRUE(app.services().exited());
}

TEST_F(HostTest, WithoutADialogServiceTheBackKeyDoesNothing) {
    make(MainClass::defaultModulePath());
    app.services().dialogAvailable = false;
    app.stage().keyDown(engine::Key::Back);
    EXPECT_TRUE(app.services().questions.empty());
    EXPECT_FALSE(app.services().exited());
}

TEST_F(HostTest, LosingFocusBeforeLoadingPausesNothing) {
    MainClass& m = make(MainClass::defaultModulePath());
    // There is no game root yet, so losing and regaining focus must neither load one nor leave the
    // app asleep.
    app.deactivate();
    app.activate();
    EXPECT_EQ(m.loadedObject, nullptr);
    EXPECT_TRUE(app.services().awake);
}

// One row of the table: the kind and system text go in, and the last three fields are expected
// back. Width and label are left out because they are the same for each row.
struct OsCase {
    const char* kind;
    const char* osText;
    int height, tickRate;
    bool removesPatch;
};

class OsTable : public ::testing::TestWithParam<OsCase> {};

// The label is isandroid even for the ios and amz rows, while height, tick rate and patch still
// follow the kind.
TEST_P(OsTable, BranchThenTheAndroidFlag) {
    const OsCase& c = GetParam();
    OsSetup s = osSetup(c.kind, c.osText);
    EXPECT_EQ(s.width, 800);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.tickRate, c.tickRate);
    EXPECT_EQ(s.label, "isandroid");
    EXPECT_EQ(s.removesBlackpatch, c.removesPatch);
}

// For ios the tick rate also depends on the device text: iPhone4,1 gives 22 and iPhone12,1 gives
// 12. The amz row alone has the lower height and removes the patch.
INSTANTIATE_TEST_SUITE_P(Host, OsTable,
                         ::testing::Values(OsCase{"android", "Android 13", 480, 0, false},
                                           OsCase{"amz", "Fire OS", 469, 0, true},
                                           OsCase{"ios", "iPad7,3", 480, 22, false},
                                           OsCase{"ios", "iPhone4,1", 480, 22, false},
                                           OsCase{"ios", "iPhone12,1", 480, 12, false}));

TEST(Host, PortalCodesAndLandscapeOnly) {
    EXPECT_EQ(portalOf("android"), "GP");
    EXPECT_EQ(portalOf("ios"), "APPS");
    EXPECT_EQ(portalOf("amz"), "AZS");
    using O = Orientation;
    // The last argument decides these cases: turning to either rotated side is allowed, even from
    // Default, while turning to Default or UpsideDown is refused.
    EXPECT_TRUE(orientationChangeAllowed(800, 480, O::RotatedLeft, O::RotatedRight));
    EXPECT_FALSE(orientationChangeAllowed(800, 480, O::RotatedLeft, O::Default));
    EXPECT_FALSE(orientationChangeAllowed(800, 480, O::RotatedRight, O::UpsideDown));
    EXPECT_TRUE(orientationChangeAllowed(800, 480, O::Default, O::RotatedLeft));
}

}  // namespace

TEST(GameArt, TheLevelsOwnArtJoinsOneFileASliceAfterTheFirstFrame) {
    // This test has no fixture, and a failed ASSERT would skip the clear at its end, so it empties
    // the shared library before it starts too.
    engine::art().clear();
    std::string error;
    ASSERT_TRUE(loadGameArtFirst(error)) << error;
    EXPECT_TRUE(engine::art().has("MainClass"));
    EXPECT_TRUE(engine::art().has("Welcome_Mossbury")) << "the menu's art comes first";
    const char* scenes[] = {"Step1_Mossbury", "Step2_Mossbury", "Step3_Mossbury", "Step4_Mossbury"};
    // Counts how many of the four levels have their art in the library now.
    auto joined = [&] {
        return std::count_if(std::begin(scenes), std::end(scenes), [](const char* s) { return engine::art().has(s); });
    };
    EXPECT_EQ(joined(), 0) << "a level's own art comes later";
    bool done = false;
    // Bounded so that loading that never finishes fails at the ASSERT after the loop; the sleeps
    // add about 4 seconds at most.
    for (int slice = 0; !done && slice < 2000; ++slice) {
        auto before = joined();
        ASSERT_TRUE(stepGameArt(done, error)) << error;
        // A slice may also add nothing, so the count may stay the same but must not jump by two.
        EXPECT_LE(joined() - before, 1) << "one file a slice";
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(joined(), 4);
    EXPECT_TRUE(finishGameArt(error)) << "finishing after the last slice does nothing";
    engine::art().clear();
}

TEST(GameArt, FetchedArtIsThePreloadersFirstThenTheRestOneFileAtATime) {
    engine::art().clear();
    std::string error;
    ASSERT_TRUE(loadGameArtFirstOnly(error)) << error;
    EXPECT_TRUE(engine::art().has("MainClass"));
    EXPECT_FALSE(engine::art().has("Welcome_Mossbury")) << "the menu's art follows the first frame";
    // Each file on its own is read in one step and joins the library in the next, the shared
    // ones before the levels' that use them.
    const std::pair<const char*, const char*> order[] = {
        {"level_common.json", "ScorePanel"}, {"screens.json", "Welcome_Mossbury"},
        {"level1.json", "Step1_Mossbury"}, {"level2.json", "Step2_Mossbury"},
    };
    // Each file takes two calls of gameArtStep. nextGameArt keeps naming it after the first, so a
    // caller must not take an unchanged name for a failed step.
    for (auto [file, symbol] : order) {
        EXPECT_EQ(std::filesystem::path(nextGameArt()).filename(), file);
        ASSERT_TRUE(gameArtStep(error)) << error;
        EXPECT_EQ(std::filesystem::path(nextGameArt()).filename(), file) << "read, not added yet";
        EXPECT_FALSE(engine::art().has(symbol)) << file;
        ASSERT_TRUE(gameArtStep(error)) << error;
        EXPECT_TRUE(engine::art().has(symbol)) << file;
    }
    // What is left comes at once when needed.
    ASSERT_TRUE(finishGameArt(error)) << error;
    EXPECT_TRUE(engine::art().has("Step3_Mossbury") && engine::art().has("Step4_Mossbury"));
    // An empty name means that no file is left, and a further step then succeeds without doing
    // anything.
    EXPECT_EQ(nextGameArt(), "");
    EXPECT_TRUE(gameArtStep(error)) << "nothing left to add";
    engine::art().clear();
}
