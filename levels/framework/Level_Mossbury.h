#pragma once
// The machinery all four levels share: presses that pick, carry and drop; snap-backs; wish
// bubbles and the hint hand; mood clocks and miss reactions; loop-sound hygiene;
// celebrations; effects by key; score, happiness bar, clock, pause button and level-up.
//
// A level derives from Level_Mossbury, fills its values and tables in its constructor
// (LevelParams.h), and writes its acts in the hooks below. docs/ARCHITECTURE.md, "Level
// framework", walks through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/text.h"
#include "engine/tween/tween.h"
#include "game/Step_Mossbury.h"
#include "levels/framework/LevelParams.h"

class Mossbury;

class Level_Mossbury : public Step_Mossbury {
public:
    // The scene is the art symbol `sceneSymbol`; its frame 1 holds every object.
    Level_Mossbury(const std::string& sceneSymbol, const LevelParams& params);
    ~Level_Mossbury() override;

    // Called by the level container.
    void init() override;
    void onDown(engine::Event& e) override;
    void onMove(engine::Event& e) override;
    void onEnter(engine::Event& e) override;

    // Carrying.
    void attachDragObject();   // pick up the prop named `str`
    void removeDragObject();   // end the current carry
    void setTweenValue();      // start the snap-back of the carried double
    void onMotionFinish();     // the snap-back's x tween has ended

    // Hand cursor and system pointer.
    void attachHand();
    void hideMouse() {}
    void showMouse();

    // Sound effects by key; silent once the level has ended or its time has run out.
    virtual void playEffects(const std::string& mySound);

    // One mood-clock tick of the main character, the girl, the boy.
    virtual void BabyReaction() { moodClock(0); }
    virtual void GirlReaction() { moodClock(1); }
    virtual void BoyReaction() { moodClock(2); }

    // Score and bar: an act done by or for the main character, the girl, the boy.
    void updateScoreBar() { scoreAct(0); }
    void updateScoreBar1() { scoreAct(1); }
    void updateScoreBar2() { scoreAct(2); }
    void countDown1() { countDown(0); }
    void countDown2() { countDown(1); }
    void countDown3() { countDown(2); }

    void getGameTime(int lTime);  // `txtTime` shows lTime as mm:ss (never below 00:00)
    virtual void showLevelUp();
    void calculateStar();
    void gameOver(int n);         // 1 goes on, 0 is the lose path

    // QA hooks of the level base.
    bool probeField(const std::string& name, std::string& value) override;
    bool autoplayStep() override;

    // Level state; clips read and write some of it directly (loopCnt, showBubble, ...).
    std::string str;
    engine::WeakRef<engine::DisplayObject> dragObject;
    engine::WeakRef<engine::DisplayObject> targetObject;
    std::unique_ptr<engine::Tween> t1, t2;
    bool canPick = true;
    std::string nextAction, nextAction1, nextAction2, nextAction3, nextAction4;
    bool showBubble = false, showBubble1 = false, showBubble2 = false, showBubble3 = false,
         showBubble4 = false;
    int bubbleCnt = 0, bubbleCnt1 = 0, bubbleCnt2 = 0, bubbleCnt3 = 0, bubbleCnt4 = 0;
    bool isWaiting = false, isWaiting1 = false, isWaiting2 = false;
    int waitingTime = 0, waitingTime1 = 0, waitingTime2 = 0;
    bool isHappy = false, isHappy1 = false;
    int happyCnt = 0, happyCnt1 = 0;
    bool canShow = false;
    int orderWait = 0;
    int loopCnt = 0;
    bool showHand = true;
    bool endGame = false, levelPop = false;
    int gameScore = 0;
    int levelTime = 0;
    int bonusScore = 0;
    bool babyHappy = false, babyHappy1 = false, babyHappy2 = false;
    bool barFilling = false, barFilling1 = false, barFilling2 = false;
    int happyCount = 0, happyCount1 = 0, happyCount2 = 0;
    int timeCounter1 = 0, timeCounter2 = 0, timeCounter3 = 0;

    const LevelParams& values() const { return params; }

protected:
    // ---- What a level writes ----
    // Press step 4: drops on targets (acts whose target is a place or an object).
    virtual void checkDrops() {}
    // Press step 5: drops on a character, while a double is still carried.
    virtual void checkCharacterDrops() {}
    // Press step 7: tap acts, tested by name (after the pick, with nothing carried).
    virtual void checkTaps() {}
    // The hint update right after a pick.
    virtual void actProp() {}
    // The hint restored at the end of a snap-back.
    virtual void restoreHint() {}
    // Tick step 7: the level's own timers, before the celebration checks.
    virtual void storyTimers() {}
    // The double for a prop (default "D" + prop); null refuses the pick.
    virtual engine::DisplayObject* doubleFor(const std::string& prop);
    // Whether a miss leaves this double on the pointer (default: the heldObjects table).
    virtual bool isHeld(const engine::DisplayObject& dbl);
    // The bar fall and mood steps of a miss (default: by the characters and their places).
    virtual void missReaction();
    // One decision of the level's bot: act through the stage (botPress/botMove) or wait;
    // false when it has nothing to do. Default: no bot.
    virtual bool botStep() { return false; }

    // ---- The level's tables (filled by its constructor) ----
    LevelParams params;
    std::vector<OpeningCue> opening;          // the opening delay's story steps
    std::vector<WishChannel> wishChannels;    // bubbles, in countdown order
    std::vector<MoodCharacter> characters;    // main character first
    std::vector<int> missOrder;               // characters in miss order; empty: 0, 1, 2
    EffectTable effects;
    std::vector<Prop> props;
    std::vector<HeldObject> heldObjects;
    std::vector<SnapBack> snapBacks;
    std::vector<std::string> hitAreas;        // press-insensitive from init
    std::vector<CelebrationCheck> celebrations;  // [0]: isHappy, [1]: isHappy1
    struct Rub {
        std::string target;                   // move events over this instance count
        std::string wish;
        int channel = 0;
        std::string tool;                     // a carried double required; "" nothing carried
        int needed = 4;
        std::function<void()> each;           // after every counted move (may be empty)
        std::function<void()> done;           // when the count reaches `needed`
        int count = 0;
    };
    std::vector<Rub> rubs;

    // ---- Helpers for acts ----
    // Scene objects by instance name (first found, breadth first) or dotted path
    // ("baby1.mc.p1"). A missing object is reported as an art gap and a detached stand-in
    // is returned, so a level never crashes on incomplete art.
    engine::DisplayObject& obj(const std::string& path);
    engine::Clip& clip(const std::string& path);
    engine::Text& text(const std::string& path);
    bool has(const std::string& path);

    bool carrying(const std::string& dbl) const;        // this double is on the pointer
    bool carryingAny() const { return static_cast<bool>(dragObject); }
    // The wish of `channel` is `wish` and its bubble rests on "canAct".
    bool wishReady(const std::string& wish, int channel = 0);
    bool bubbleAtCanAct(int channel = 0);
    std::string& wishOf(int channel);
    void announce(const std::string& wish, int channel = 0);  // wish + its bubble after the delay
    void hideBubble(int channel = 0);                         // back to frame 1
    // The press point of the current press lies on this object's drawn shape.
    bool pressedOn(const std::string& path);
    engine::Point pressPoint() const { return press_; }
    // Puts a double on the pointer without a pick (lifting a character): no click, no
    // actProp, no prop recorded.
    void carry(const std::string& dbl);
    void sensitive(const std::string& path, bool on);  // mouseEnabled
    void park(const std::string& path, double x = -500);
    void hint(int frame);                               // `hand1` frame
    int hintFrame();
    bool& waiting(int who);
    int& waitTime(int who);

    // Sounds on the controller directly (not subject to the effects guard).
    void playSound(int id);
    void stopSound(int id);
    void stopAllSoundEffects();

    Mossbury* root() const;  // the game root, when the level sits in its container

    // The common part of a level's last act: the bar full, the pause button dead, picks
    // stopped, the celebration started (the running clock stops here too). The level shows
    // its "endLaugh" and starts its own laughs and claps.
    void beginFinalCelebration();
    // The common end of the final celebration, once the level has stopped its own loops:
    // hand cursor away, pointer shown, `levelPop`, `showLevelUp`, `endGame`.
    void endWithLevelUp();

    // Field probes for the driver: a level exposes its own fields by name.
    void exposeField(const std::string& name, const bool* f);
    void exposeField(const std::string& name, const int* f);
    void exposeField(const std::string& name, const double* f);
    void exposeField(const std::string& name, const std::string* f);
    void exposeField(const std::string& name, const std::vector<std::string>* f);
    void exposeField(const std::string& name, std::function<std::string()> f);

    // Bot helpers: a press (and release) or a move at the centre of an object's picture.
    bool botPress(const std::string& path);
    bool botMove(const std::string& path);

    // ---- Duties of the tick, for a level that orders them itself ----
    void carryingDuty();
    void loopSoundHygiene();
    void openingDelay();
    void celebrationChecks();
    void barDuties();
    void bubbleCountdowns();
    void moodClocks();
    void runningClock();
    void moodClock(int who);
    void moodStep(int who, bool miss);
    const MoodPlace* placeOf(int who);

private:
    void scoreAct(int channel);
    void countDown(int channel);
    void barStep(int channel);
    void pressButtons();
    void pauseButton();
    void nextButton();
    bool pickable(const std::string& name);
    const Prop* propNamed(const std::string& name) const;
    engine::Point snapBackDestination();
    void bindSceneScripts();
    void exposeFrameworkFields();
    engine::Point toSceneOf(const engine::DisplayObject& o, engine::Point stagePoint) const;

    struct BubbleSlots {
        std::string* wish;
        bool* show;
        int* count;
    };
    BubbleSlots slots(int channel);
    struct BarSlots {
        bool* happy;
        bool* filling;
        int* count;
        int* length;
    };
    BarSlots bar(int channel);

    engine::Point press_;
    int clockTicks_ = 0;
    bool finalStarted_ = false;
    bool left_ = false;  // gameOver has handed the level back to the root
    engine::DisplayObject* cached(const std::string& path);  // found_, else a search
    std::unordered_map<std::string, engine::WeakRef<engine::DisplayObject>> found_;
    std::map<std::string, std::function<std::string()>> fields_;
    engine::WeakRef<engine::DisplayObject> tweenTarget_;
};
