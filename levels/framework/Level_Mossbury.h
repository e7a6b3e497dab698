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
    // The scene symbol, once `bind` has bound the level's frame scripts into the art, for
    // the constructor to hand on: scripts go in before the scene is built from the art.
    // What could not be bound is reported as art gaps.
    static std::string withScripts(const std::string& sceneSymbol, std::vector<std::string> (*bind)());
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
    virtual void onMotionFinish();  // the snap-back's x tween has ended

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
    void gameOver(int n);         // 1 goes on, 0 is the lose path (calls `leaving` first)

    // QA hooks of the level base.
    bool probeField(const std::string& name, std::string& value) override;
    bool autoplayStep() override;
    std::vector<std::string> brokenInvariants() override;

    // Level state; clips read and write some of it directly (loopCnt, canPick, ...).
    std::string str;
    engine::WeakRef<engine::DisplayObject> dragObject;
    engine::WeakRef<engine::DisplayObject> targetObject;
    std::unique_ptr<engine::Tween> t1, t2;
    bool canPick = true;
    bool canShow = false;
    int orderWait = 0;
    int loopCnt = 0;
    bool showHand = true;
    bool endGame = false, levelPop = false;
    int gameScore = 0;
    int levelTime = 0;
    int bonusScore = 0;

    // The state of a wish channel, a character, a bar channel, a celebration check. Each
    // exists only as far as the level's tables go; asking past them is a fault of the level.
    WishChannel& wishChannel(int channel) { return wishChannels.at(size_t(channel)); }
    std::string& wishOf(int channel = 0) { return wishChannel(channel).action; }
    Character& character(int who) { return characters.at(size_t(who)); }
    bool& waiting(int who = 0) { return character(who).waiting; }
    int& waitTime(int who = 0) { return character(who).waitingTime; }
    BarChannel& barOf(int channel) { return character(channel).bar; }
    CelebrationCheck& celebration(int check = 0) { return celebrations.at(size_t(check)); }
    int barChannels() const;  // the first characters, as many as the level's bar channels
    int wishChannelCount() const { return int(wishChannels.size()); }
    int characterCount() const { return int(characters.size()); }
    int celebrationCount() const { return int(celebrations.size()); }

    const LevelParams& values() const { return params; }

protected:
    // ---- What a level writes ----
    // Press step 4: drops on targets (default: the first `targetDrops` row that holds).
    virtual void checkDrops();
    // Press step 5: drops on a character, while a double is still carried (default: the
    // first `characterDrops` row that holds).
    virtual void checkCharacterDrops();
    // Press step 7: tap acts, tested by name after the pick, with nothing carried (default:
    // the first `taps` row that holds).
    virtual void checkTaps();
    // The hint update right after a pick (default: `hideCarriedHints`).
    virtual void actProp() { hideCarriedHints(); }
    // The hint restored at the end of a snap-back (default: `restoreCarriedHints`).
    virtual void restoreHint() { restoreCarriedHints(); }
    // Tick step 7: the level's own timers, before the celebration checks.
    virtual void storyTimers() {}
    // Press step 7, with nothing carried: a pick by the props table, then the taps.
    virtual void picksAndTaps();
    // The pause button: hand cursor hidden; refused while anything is carried or the
    // pop-up is up; the pressed frame, and the root paused once.
    virtual void pauseButton();
    // Just before `gameOver` hands the level back to the root.
    virtual void leaving() {}
    // The double for a prop (default "D" + prop); null refuses the pick.
    virtual engine::DisplayObject* doubleFor(const std::string& prop);
    // Whether a miss leaves this double on the pointer (default: the heldObjects table).
    virtual bool isHeld(const engine::DisplayObject& dbl);
    // The bar fall and mood steps of a miss (default: by the characters and their places).
    virtual void missReaction();

    // ---- The bot ----
    // One decision of the bot: what the rows say for a wish. `press` is what to press next
    // ("" the rows say nothing for the wish); `ready` whether the wish lets it be pressed now.
    struct BotPlan {
        int channel = 0;
        std::string wish;
        std::string press;
        bool carrying = false;        // `press` is the target of the carried double
        bool ready = false;
    };
    BotPlan botPlan(int channel);
    BotPlan strayPlan();  // for a double no wish wants: a press that sends it back
    // What the rows do not say: the level acts itself (rubbing, opening a cupboard first) or
    // waits, and returns true; false lets the bot press `plan.press` when it is ready.
    virtual bool botHook(const BotPlan&) { return false; }
    // One decision of the bot (default: from the rows and the hook); false when the level
    // has no bot.
    virtual bool botStep();

    // ---- The level's tables (filled by its constructor) ----
    LevelParams params;
    std::vector<OpeningCue> opening;          // the opening delay's story steps
    std::vector<WishChannel> wishChannels;    // bubbles, in countdown order
    std::vector<Character> characters;        // main character first
    std::vector<int> missOrder;               // characters in miss order; empty: those with moods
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
    std::vector<DropRow> targetDrops;         // press step 4, in order
    std::vector<DropRow> characterDrops;      // press step 5, in order
    std::vector<TapRow> taps;                 // press step 7, in order
    std::vector<HintRow> hints;               // the hint at "canAct", in order
    // Rules random play checks after every event: `broken` says what is wrong, "" while the
    // rule holds. The framework's own come first (the bar within its frames).
    struct Invariant {
        std::string name;
        std::function<std::string()> broken;
    };
    std::vector<Invariant> invariants;
    static constexpr int kFullBar = 100;  // the happiness bar's frames: 1 empty .. 100 full

    // ---- Press steps over the rows ----
    // The first row that holds runs its act; false when none does.
    bool runDrops(const std::vector<DropRow>& rows);
    bool runTaps(const std::vector<TapRow>& rows);
    bool dropHolds(const DropRow& row);
    bool tapHolds(const TapRow& row);
    // The hint frame of the first `hints` row that holds for the channel's wish.
    void showHint(int channel = 0);
    // Rows shown only while their double is not carried: gone on its pick, back after its
    // snap-back.
    void hideCarriedHints();
    void restoreCarriedHints();

    // ---- Helpers for acts ----
    // Scene objects by instance name (first found, breadth first) or dotted path
    // ("bubble.hint"). A missing object is reported as an art gap and a detached stand-in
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

    // Bot helpers: a press (and release) or a move on a point of the object's own shape,
    // where a press reaches the object itself if there is such a point.
    bool botPress(const std::string& path);
    bool botMove(const std::string& path);
    bool botPoint(const std::string& path, engine::Point& at);

    // ---- Duties of the tick, for a level that orders them itself (in `onEnter`) ----
    void showScore();          // `scoreText`
    bool pauseDuty();          // while paused: the hand cursor parked, true; else `btnPause` up
    void pauseNow();           // the root paused, `Paused` set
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
    const std::string& clipOf(int who, const MoodPlace& place) {
        return place.clip.empty() ? character(who).clip : place.clip;
    }

private:
    void scoreAct(int channel);
    void celebrating(bool on);
    void countDown(int channel);
    void barStep(int channel);
    void pressButtons();
    void nextButton();
    bool pickable(const std::string& name);
    const Prop* propNamed(const std::string& name) const;
    engine::Point snapBackDestination();
    void bindSceneScripts();
    void exposeFrameworkFields();
    engine::Point toSceneOf(const engine::DisplayObject& o, engine::Point stagePoint) const;


    engine::Point press_;
    int clockTicks_ = 0;
    bool finalStarted_ = false;
    bool left_ = false;  // gameOver has handed the level back to the root
    engine::DisplayObject* cached(const std::string& path);  // found_, else a search
    std::unordered_map<std::string, engine::WeakRef<engine::DisplayObject>> found_;
    std::map<std::string, std::function<std::string()>> fields_;
    engine::WeakRef<engine::DisplayObject> tweenTarget_;
};
