#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/clip.h"
#include "host/ClassLoader.h"
#include "host/GameModule.h"
#include "host/os_setup.h"

// What the device starts: the preloader, then the game module and its root on start.
class MainClass : public engine::Clip, public GameHost {
public:
    // The module file beside the executable, else in the install's library folder.
    static std::string defaultModulePath();

    explicit MainClass(std::string modulePath = defaultModulePath());
    ~MainClass() override;

    void checkOs();
    void playBar1();
    void loadGameModule();
    void classLoadedHandler();
    void loadErrorHandler();
    void removePreloader();
    void setOSDefinitions();
    void setPortal(const std::string& code = "GP");
    void closeGame(bool confirmed = false);
    void showModalExitQuestionDialog();
    void callPause();
    void onBackPressed(engine::Event& e);
    void handleActive();
    void handleDeactive();
    bool onOrientationChanging(Orientation current, Orientation after) const;

    // What the game root uses of its host.
    const std::string& hostGameState() const override { return GameState; }
    void setOutGoingLinks() override {}
    void showPopup() override {}
    void trackScreen(const std::string& = "unknown") override {}

    // Settings handed to the module before its root is made (the driver's --level, --timed).
    void configureModule(const std::string& key, const std::string& value);

    std::string GameState = "menu";
    std::string osType = MOSSBURY_OS;
    std::string moduleName = "Mossbury";
    engine::DisplayObject* loadedObject = nullptr;  // the game root, a child of this
    std::unique_ptr<ClassLoader> loader;
    OsSetup os;  // the visible rectangle, tick rate and label checkOs chose

    GameModuleRegistry* registry() const { return loader ? loader->registry() : nullptr; }
    GameProbe* probe() const;
    // The last loading failure as printed ("" if none).
    const std::string& lastError() const { return lastError_; }
    bool startArmed() const { return armed_; }

private:
    void listenToApp();
    void armStart(engine::Clip& display);
    void fail(const std::string& message);

    std::string modulePath_;
    std::string lastError_;
    bool loading_ = false;
    bool armed_ = false;
    std::vector<std::pair<std::string, std::string>> settings_;
    engine::WeakRef<engine::DisplayObject> appEvents_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the dialog's answer
};
