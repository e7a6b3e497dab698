// The shipped art holds every instance, frame and scripted frame the app's code relies on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/art/art_library.h"
#include "game/script_bindings.h"

namespace {

// One row of the contract: a library symbol, the fewest frames it may have, and the names that
// must sit directly on its timeline. Art with more frames or further instances still passes.
struct Needs {
    const char* symbol;
    int minFrames;
    std::vector<const char*> instances;
};

// Instances are looked for anywhere on the symbol's timeline.
const Needs kContract[] = {
    {"MainClass", 1, {"bar", "mc2", "blackpatch", "gtext"}},
    {"Welcome_Mossbury", 2,
     {"BtnPlay", "BtnInstruction", "BtnCredit", "btnClose", "BtnMoreGame", "animBaby", "soundBn", "soundBnEffects"}},
    {"Tutorial_Mossbury", 4, {"btnStart", "circleLogo", "soundBn", "soundBnEffects"}},
    {"Instruction_Mossbury", 1, {"BtnBack", "soundBn", "soundBnEffects"}},
    {"Credit_Mossbury", 1, {"BtnBack", "ourURL", "btnUrl", "btnUrl1", "soundBn", "soundBnEffects"}},
    {"YouWin_Mossbury", 2,
     {"finalScore", "mySmiley", "BtnPlayAgain", "btnClose", "BtnMoreGame", "imgLinks", "soundBn", "soundBnEffects"}},
    {"YouLose_Mossbury", 2,
     {"finalScore", "mySmiley", "BtnPlayAgain", "btnClose", "BtnMoreGame", "imgLinks", "soundBn", "soundBnEffects"}},
    {"PauseScreen_Mossbury", 1, {"btnPlay", "btnClose", "circleLogo", "bighand"}},
    {"ExitScreen_Mossbury", 1, {"blackPatch", "exitpopup"}},
    {"TLLogo_Mossbury", 1, {"btnLogo"}},
    {"SoundSymbol_Mossbury", 2, {"s1", "s2"}},
    {"SoundSymbol1_Mossbury", 2, {"s1", "s2", "s3", "s4"}},
};

// An instance's symbol within a holder.
std::shared_ptr<const engine::ClipDef> instanceSymbol(const engine::ClipDef& in, const std::string& name) {
    // The first child with the name decides, even if its symbol is null. Null therefore means
    // either no such instance or one without a symbol, and callers check it before use.
    for (const auto& c : in.children)
        if (c.name == name) return c.symbol;
    return nullptr;
}

// Goes by name alone, so an instance without a symbol of its own, such as a text field, still
// counts.
bool hasInstance(const engine::ClipDef& in, const std::string& name) {
    for (const auto& c : in.children)
        if (c.name == name) return true;
    return false;
}

class ShippedArt : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is shared through engine::art(), so it is emptied before loading and again
        // after each test; no symbol from elsewhere can then satisfy a check.
        engine::art().clear();
        // A load error becomes a test failure that carries the loader's message. FAIL is fatal,
        // and GoogleTest skips the test body after a fatal failure in SetUp.
        try {
            engine::art().loadFolder(std::string(MOSSBURY_SOURCE_DIR) + "/art");
        } catch (const engine::ArtError& e) {
            FAIL() << e.what();
        }
    }
    void TearDown() override { engine::art().clear(); }
    // Records a missing symbol as a non-fatal failure and still returns null, so the caller
    // decides whether to stop or go on.
    std::shared_ptr<const engine::ClipDef> symbol(const char* name) {
        auto def = engine::art().symbol(name);
        EXPECT_NE(def, nullptr) << "no symbol " << name;
        return def;
    }
};

TEST_F(ShippedArt, EveryScriptBinds) {
    // Binding returns its errors as a list; an empty one passes, and otherwise each error is
    // reported as its own failure.
    for (const auto& e : bindGameScripts()) ADD_FAILURE() << e;
}

TEST_F(ShippedArt, ScreensHoldTheirInstancesAndFrames) {
    for (const Needs& n : kContract) {
        SCOPED_TRACE(n.symbol);
        auto def = symbol(n.symbol);
        // The miss is already recorded by symbol(), so the loop moves on and the remaining rows
        // are checked in the same run.
        if (!def) continue;
        EXPECT_GE(def->totalFrames, n.minFrames);
        for (const char* i : n.instances) EXPECT_TRUE(hasInstance(*def, i)) << "no instance " << i;
    }
}

TEST_F(ShippedArt, ClipsTheCodeDrivesHaveTheirFrames) {
    auto welcome = symbol("Welcome_Mossbury");
    auto win = symbol("YouWin_Mossbury");
    auto exit = symbol("ExitScreen_Mossbury");
    auto main = symbol("MainClass");
    // The symbols are dereferenced below, so the test has to end here if one is absent.
    ASSERT_TRUE(welcome && win && exit && main);
    auto baby = instanceSymbol(*welcome, "animBaby");
    ASSERT_NE(baby, nullptr);
    EXPECT_GE(baby->totalFrames, 102);
    // Frame numbers start at 1, so this is the clip's opening frame.
    EXPECT_TRUE(baby->stopFrames.count(1)) << "the baby rests on frame 1";
    auto smiley = instanceSymbol(*win, "mySmiley");
    ASSERT_NE(smiley, nullptr);
    EXPECT_GE(smiley->totalFrames, 4);
    auto more = instanceSymbol(*welcome, "BtnMoreGame");
    ASSERT_NE(more, nullptr);
    EXPECT_GE(more->totalFrames, 2);
    auto panel = instanceSymbol(*exit, "exitpopup");
    ASSERT_NE(panel, nullptr);
    // These buttons lie one level down, inside the popup, where the contract table does not look.
    EXPECT_TRUE(hasInstance(*panel, "btnYes"));
    EXPECT_TRUE(hasInstance(*panel, "btnNo"));
    for (const char* screen : {"Welcome_Mossbury", "YouWin_Mossbury", "YouLose_Mossbury"})
        EXPECT_TRUE(symbol(screen)->stopFrames.count(2)) << screen << " rests on its cleared frame";
    // The preloader: an animation of at least 12 frames around the two inner clips, one of
    // which plays to 126 and shows start2 there.
    auto bar = instanceSymbol(*main, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->totalFrames, 12);
    // The outer clip and one of its inner clips share the name "bar", so the second lookup has to
    // start from the outer clip's symbol.
    auto inner = instanceSymbol(*bar, "bar"), inner1 = instanceSymbol(*bar, "bar1");
    ASSERT_TRUE(inner && inner1);
    // Becomes true if either inner clip qualifies. It must be at least 126 frames long and hold
    // start2 over a span that includes frame 126, both ends counted: 120..130 passes, 1..125 does
    // not.
    bool armed = false;
    for (const auto& display : {inner, inner1})
        for (const auto& c : display->children)
            armed = armed || (c.name == "start2" && display->totalFrames >= 126 && c.from <= 126 && c.to >= 126);
    EXPECT_TRUE(armed) << "start2 on frame 126 of the bar display";
}

}  // namespace
