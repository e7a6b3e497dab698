#pragma once
// A running app for the game's tests: headless stage, small test art, a host, the root.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SoundController_Mossbury.h"
#include "engine/app/headless_app.h"
#include "engine/display/clip.h"
#include "game/Mossbury.h"
#include "host/GameModule.h"

// Stands in for MainClass: "play" once the root runs, and it forwards deactivation before
// the root's own listener hears it, as the real host does.
class TestHost : public engine::Clip, public GameHost {
public:
    TestHost();
    ~TestHost() override;
    const std::string& hostGameState() const override { return GameState; }
    void setOutGoingLinks() override {}
    void showPopup() override { ++popups; }
    void trackScreen(const std::string& name = "unknown") override { tracked += name + ";"; }
    void backBtn_Press() override { ++backBtnAsks; }

    std::string GameState = "play";
    Mossbury* root = nullptr;
    int popups = 0, backBtnAsks = 0;
    std::string tracked;
};

// Art with every instance the app's code looks for, drawn as plain boxes.
extern const char* const kTestArt;

// A folder with a fake sound file per asset and the shipped links.json, used as the asset
// root (MOSSBURY_ASSETS) so the root's start-up finds everything.
std::string testAssetRoot();

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The root is placed under the host and started, as the host's loading step does.
    void start();
    engine::DisplayObject* find(const std::string& dottedPath);
    engine::Clip* clip(const std::string& dottedPath);
    // Press (and, for click, release) at the middle of a shown object.
    void press(const std::string& dottedPath);
    void click(const std::string& dottedPath);
    void back() { app.stage().keyDown(engine::Key::Back); }
    void ticks(int n) { app.tick(n); }
    SoundController_Mossbury& sc() { return *Mossbury::soundController; }
    // Whether an effect / track sounds, and how loud.
    bool sounding(int soundId);
    double loudness(int soundId);
    bool musicSounding(int musicId);
    double musicLoudness(int musicId);

    engine::HeadlessApp app;
    TestHost* host = nullptr;
    Mossbury* root = nullptr;
};
