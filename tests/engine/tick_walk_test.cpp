// The tick's shortcuts: its walk skips the checks while no child list changes, and skips
// subtrees without Enter listeners. These cases change the tree in the middle of a tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core_fixtures.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"

using namespace engine;
using testart::timeline;

namespace {

// A looping three-frame clip that runs `onTwo` when it enters frame 2.
std::unique_ptr<Clip> looping(const std::string& name, std::function<void(Clip&)> onTwo = {}) {
    auto d = timeline(name, 3);
    if (onTwo) d->scripts[2].push_back(std::move(onTwo));
    auto c = std::make_unique<Clip>(d);
    c->name = name;
    return c;
}

}  // namespace

// What a script in an earlier clip does to later ones before the walk reaches them.
TEST(TickWalk, ChangesMadeBeforeTheWalkArrivesDecideWhoAdvances) {
    struct Case {
        const char* what;
        // Runs in the first clip's frame-2 script; gets the holder of the later clips.
        std::function<void(Stage&, Container& holder, Clip*& later)> act;
        int laterFrame;  // the later clip's frame after the tick (-1: it is gone)
    };
    std::vector<std::unique_ptr<DisplayObject>> kept;
    const std::vector<Case> cases = {
        {"nothing changes", [](Stage&, Container&, Clip*&) {}, 2},
        {"the later clip is taken off and kept",
         [&](Stage&, Container& h, Clip*& l) { kept.push_back(h.removeChild(l)); }, 1},
        {"the later clip is taken off and freed at once",
         [](Stage&, Container& h, Clip*& l) {
             h.removeChild(l);
             l = nullptr;
         },
         -1},
        {"the later clip is freed and a fresh one takes its place",
         [](Stage&, Container& h, Clip*& l) {
             h.removeChild(l);
             l = h.add(looping("fresh"));
         },
         1},
        {"the holder is taken off the stage",
         [&](Stage& s, Container& h, Clip*&) { kept.push_back(s.removeChild(&h)); }, 1},
        {"the later clip moves to the front of its holder",
         [](Stage&, Container& h, Clip*& l) { h.toBottom(l); }, 2},
        {"an unrelated container is added elsewhere",
         [](Stage& s, Container&, Clip*&) { s.add(std::make_unique<Container>()); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kept.clear();
        Stage stage;
        Clip* later = nullptr;
        Container* holder = nullptr;
        stage.add(looping("first", [&](Clip&) { c.act(stage, *holder, later); }));
        holder = stage.add(std::make_unique<Container>());
        holder->add(std::make_unique<Container>());  // an earlier sibling the walk passes
        later = holder->add(looping("later"));
        stage.tick();
        if (c.laterFrame < 0) {
            EXPECT_EQ(later, nullptr);
        } else {
            ASSERT_NE(later, nullptr);
            EXPECT_EQ(later->currentFrame(), c.laterFrame);
        }
    }
}

// A clip whose own frame script takes it off the stage (kept alive): its children are not
// on the stage any more and do not advance in that tick.
TEST(TickWalk, AClipThatLeavesTheStageInItsOwnScriptTakesItsChildrenAlong) {
    Stage stage;
    std::unique_ptr<DisplayObject> kept;
    Clip* leaving = stage.add(looping("leaving", [&](Clip& c) { kept = c.parent()->removeChild(&c); }));
    Clip* inner = leaving->add(looping("inner"));
    stage.tick();
    EXPECT_EQ(leaving->currentFrame(), 2);
    EXPECT_EQ(inner->currentFrame(), 1);
    EXPECT_FALSE(inner->onStage());
}

// Enter listeners are heard wherever they sit, after any sequence of moves: added before or
// after the object joins the tree, deep in a subtree moved between parents, taken off.
TEST(TickWalk, EnterListenersAreHeardExactlyWhileOnTheStage) {
    Stage stage;
    int heard = 0;
    auto deep = std::make_unique<Container>();
    auto* mid = deep->add(std::make_unique<Container>());
    auto* leaf = mid->add(std::make_unique<Container>());
    leaf->addEventListener(EventType::Enter, [&](Event&) { ++heard; }, &heard);

    struct Step {
        const char* what;
        std::function<void()> act;
        int heardAfterTick;
    };
    Container* holder = stage.add(std::make_unique<Container>());
    Container* other = stage.add(std::make_unique<Container>());
    std::unique_ptr<DisplayObject> off;
    Container* deepRaw = deep.get();
    const std::vector<Step> steps = {
        {"off the stage", [] {}, 0},
        {"added with its listener", [&] { holder->addChild(std::move(deep)); }, 1},
        {"moved to another parent", [&] { other->addChild(holder->removeChild(deepRaw)); }, 1},
        {"taken off", [&] { off = other->removeChild(deepRaw); }, 0},
        {"a second listener added while off", [&] {
             mid->addEventListener(EventType::Enter, [&](Event&) { ++heard; }, &heard);
         }, 0},
        {"back on", [&] { holder->addChild(std::move(off)); }, 2},
        {"the leaf's listener removed", [&] { leaf->removeEventListener(EventType::Enter, &heard); }, 1},
        {"the same owner again is ignored", [&] {
             mid->addEventListener(EventType::Enter, [&](Event&) { ++heard; }, &heard);
         }, 1},
        {"the mid listener removed", [&] { mid->removeEventListener(EventType::Enter, &heard); }, 0},
        {"a listener added on the leaf again", [&] {
             leaf->addEventListener(EventType::Enter, [&](Event&) { ++heard; });
         }, 1},
        {"the leaf dropped", [&] { mid->dropChild(leaf); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        heard = 0;
        stage.tick();
        EXPECT_EQ(heard, s.heardAfterTick);
    }
}

// A listener added during the tick by an earlier clip's script, on an object that had none.
TEST(TickWalk, AnEnterListenerAddedByAFrameScriptIsHeardInThatTick) {
    Stage stage;
    int heard = 0;
    Container* target = nullptr;
    stage.add(looping("adder", [&](Clip&) {
        target->addEventListener(EventType::Enter, [&](Event&) { ++heard; }, &heard);
    }));
    target = stage.add(std::make_unique<Container>())->add(std::make_unique<Container>());
    stage.tick();
    EXPECT_EQ(heard, 1);
}

// The walk passes over subtrees with no playing clip: every way a clip starts, stops or moves
// must still leave it advancing exactly when it plays on the stage.
TEST(TickWalk, APlayingClipAdvancesWhereverItWasStartedOrMoved) {
    struct Case {
        const char* what;
        std::function<void(Stage&, Container& holder, Clip& deep, Clip& starter)> act;
        int deepFrame;  // after one tick, from frame 1
    };
    std::vector<std::unique_ptr<DisplayObject>> kept;
    const std::vector<Case> cases = {
        {"left stopped", [](Stage&, Container&, Clip& d, Clip&) { d.stop(); }, 1},
        {"started before the tick", [](Stage&, Container&, Clip& d, Clip&) { d.stop(); d.play(); }, 2},
        {"started by an earlier clip's script",
         [](Stage&, Container&, Clip& d, Clip& s) {
             d.stop();
             s.addFrameScript(2, [&d](Clip&) { d.play(); });
         },
         2},
        {"sent to its frame 2 playing", [](Stage&, Container&, Clip& d, Clip&) { d.stop(); d.gotoAndPlay(2); }, 3},
        {"stopped by an earlier clip's script",
         [](Stage&, Container&, Clip& d, Clip& s) { s.addFrameScript(2, [&d](Clip&) { d.stop(); }); }, 1},
        {"started while off the stage, then put back",
         [&](Stage& st, Container& h, Clip&, Clip&) {
             auto off = st.removeChild(&h);
             h.childAt(0)->asContainer()->childAt(0)->asClip()->stop();
             h.childAt(0)->asContainer()->childAt(0)->asClip()->play();
             st.addChild(std::move(off));
         },
         2},
        {"moved out of its holder onto the stage",
         [](Stage& st, Container&, Clip& d, Clip&) { st.addChild(d.parent()->removeChild(&d)); }, 2},
        {"its holder taken off the stage",
         [&](Stage& st, Container& h, Clip&, Clip&) { kept.push_back(st.removeChild(&h)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kept.clear();
        Stage stage;
        Clip* starter = stage.add(looping("starter"));
        Container* holder = stage.add(std::make_unique<Container>());
        Clip* deep = holder->add(std::make_unique<Container>())->add(looping("deep"));
        c.act(stage, *holder, *deep, *starter);
        stage.tick();
        EXPECT_EQ(deep->currentFrame(), c.deepFrame);
    }
}
