#pragma once
#include <memory>
#include <string>

#include <vector>

#include "engine/display/bitmap.h"
#include "engine/display/clip.h"
#include "host/GameModule.h"

class SoundController_Mossbury;
class Voices_Mossbury;
class URLHandler_Mossbury;
class Container_Mossbury;
class Welcome_Mossbury;
class Instruction_Mossbury;
class CreditScreen_Mossbury;
class Tutorial_Mossbury;
class YouWin_Mossbury;
class YouLose_Mossbury;
class PauseScreen_Mossbury;
class ExitScreen_Mossbury;

// The game module's root: owns every screen, the level container and the pause screen,
// holds the state the whole game shares, and moves the player between screens.
class Mossbury : public engine::Clip, public GameRoot {
public:
    // Class-wide shared state, read and written directly by screens and levels.
    static SoundController_Mossbury* soundController;
    static Voices_Mossbury* voices;  // the spoken lines (null before Main)
    static int currentLevel;
    static bool Paused;
    static bool isLevelUp;
    static double totalScore1, totalScore2, totalScore3, totalScore4;
    static double levelScore1, levelScore2, levelScore3, levelScore4;
    static double bonusScore1, bonusScore2, bonusScore3, bonusScore4;
    static double star;
    static int starCount;
    static bool musicOff;
    static bool soundOff;
    static bool isOutGoingLinks;
    // Indexed access to the numbered scores (level 1..4).
    static double& totalScore(int level);
    static double& levelScore(int level);
    static double& bonusScore(int level);
    // Back to the values of a fresh run (tests, and the driver between runs).
    static void resetSharedState();

    Mossbury();
    ~Mossbury() override;

    // Called by the host.
    void setPortal(const std::string& pType = "GP") override;
    void setOutGoingLinks();
    void Main() override;

    // Called by screens and levels.
    void initialise();
    void createWelcome();
    void createInstruction();
    void createCreditScreen();
    void createTutorial();
    void startGame();
    void createYouWin();
    void createYouLose();
    void decideSound();
    void endLevel(int n);
    void clearGraphics();
    void playTransition(int n);
    void removeTransition(int n);
    void pauseGame() override;
    void unpauseGame();
    void resetScore();
    void playMoreGames();
    void closeGame();
    void removeExitScreen();
    void showPopup();

    std::string GameState = "menu";
    bool goingToClose = false;
    int maxLevel = 4;

    // The current screens (null when absent), for the driver and tests.
    Container_Mossbury* levelContainer() const { return container; }
    PauseScreen_Mossbury* pause() const { return pauseScreen; }
    ExitScreen_Mossbury* exitQuestion() const { return exitScreen; }
    std::string shownScreen() const;  // "welcome", "instruction", ... "lose", "" if none
    URLHandler_Mossbury* links() const { return urlHandler.get(); }

    // The host, when the root is placed under one.
    GameHost* host() const;
    bool pauseShown() const;  // the pause screen is up over the level

private:
    void handleActive();
    void handleDeactive();
    void onBackPressed(engine::Event& e);
    void listenToApp();
    void stopListeningToApp();

    // Objects made but not yet placed are held here; placing moves them into the tree.
    template <class T>
    T* hold(std::unique_ptr<T> o) {
        T* p = o.get();
        unplaced.push_back(std::move(o));
        return p;
    }
    void placeAtBottom(engine::DisplayObject* o);
    void placeOnTop(engine::DisplayObject* o);
    // Takes an object off the root (or out of the held ones) and drops it.
    void dropObject(engine::DisplayObject* o);
    template <class T>
    void drop(T*& handle) {
        dropObject(handle);
        handle = nullptr;
    }
    std::unique_ptr<engine::DisplayObject> takeHeld(engine::DisplayObject* o);

    std::unique_ptr<URLHandler_Mossbury> urlHandler;
    std::unique_ptr<SoundController_Mossbury> ownSoundController;
    std::unique_ptr<Voices_Mossbury> ownVoices;
    // Made once in Main and reused: held here while off the tree.
    std::unique_ptr<PauseScreen_Mossbury> pauseHeld;
    PauseScreen_Mossbury* pauseScreen = nullptr;
    // Screens are owned by the tree while shown (or by `unplaced` until then); these are
    // non-owning handles.
    Welcome_Mossbury* welcome = nullptr;
    Instruction_Mossbury* instruction = nullptr;
    CreditScreen_Mossbury* creditScreen = nullptr;
    Tutorial_Mossbury* tutorial = nullptr;
    YouWin_Mossbury* youWin = nullptr;
    YouLose_Mossbury* youLose = nullptr;
    Container_Mossbury* container = nullptr;
    ExitScreen_Mossbury* exitScreen = nullptr;
    std::vector<std::unique_ptr<engine::DisplayObject>> unplaced;
    std::shared_ptr<engine::Image> levelSnapshot;
    engine::Bitmap* snapshotBitmap = nullptr;  // on the pause screen while paused
    engine::WeakRef<engine::DisplayObject> appEvents;  // the stage listened to
};
