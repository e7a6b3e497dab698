#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixtures.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/tween/tween.h"

using namespace engine;
using testart::drawingChild;
using testart::symbolChild;
using testart::timeline;

namespace {

// A five-frame playing animation with a drawing all along.
std::shared_ptr<ClipDef> anim() {
    auto d = timeline("Anim", 5);
    d->children = {drawingChild("pic", 1, 5)};
    return d;
}

// idle on 1..3 shows `a`, wave on 4..6 shows `b`; `frame` spans the whole timeline.
std::shared_ptr<ClipDef> character() {
    auto d = timeline("Character", 6);
    d->labels = {{1, "idle"}, {4, "wave"}};
    d->stopFrames = {1, 4};
    d->children = {drawingChild("frame", 1, 6), symbolChild("a", 1, 3, anim()),
                   symbolChild("b", 4, 6, anim())};
    return d;
}

}  // namespace

TEST(Clip, ALabelChangeStartsTheNewAnimationFreshAndKeepsWhatContinues) {
    Stage stage;
    auto* c = stage.add(std::make_unique<Clip>(character()));
    EXPECT_FALSE(c->isPlaying());  // frame 1 stops, from creation
    auto* frame = c->find("frame");
    auto* a = c->child<Clip>("a");
    ASSERT_TRUE(frame && a);
    EXPECT_EQ(c->find("b"), nullptr);
    stage.tick();
    stage.tick();
    EXPECT_EQ(a->currentFrame(), 3);

    c->gotoAndStop("idle");  // already shown: nothing changes
    EXPECT_EQ(c->child<Clip>("a"), a);
    EXPECT_EQ(a->currentFrame(), 3);
    c->gotoAndStop(3);  // within a's range: the same instance goes on
    EXPECT_EQ(c->child<Clip>("a"), a);
    EXPECT_EQ(a->currentFrame(), 3);

    c->gotoAndStop("wave");
    EXPECT_EQ(c->find("a"), nullptr);
    auto* b = c->child<Clip>("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(c->find("frame"), frame);
    EXPECT_EQ(c->currentLabel(), "wave");

    c->gotoAndStop("idle");
    auto* a2 = c->child<Clip>("a");
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->currentFrame(), 1);  // fresh, not resumed
    EXPECT_EQ(c->find("b"), nullptr);
    EXPECT_EQ(c->find("frame"), frame);
    stage.tick();
    EXPECT_EQ(a2->currentFrame(), 2);
}

TEST(Clip, LabelsAndLoopingPlayback) {
    auto d = timeline("Loop", 4);
    d->labels = {{2, "run"}, {4, "end"}};
    // `late` starts on a plain step and ends on the loop back; `all` is never touched.
    d->children = {drawingChild("first", 1, 1), drawingChild("late", 3, 4), drawingChild("all", 1, 4)};
    Clip c(d);
    auto* first = c.find("first");
    auto* all = c.find("all");
    ASSERT_TRUE(first && all);
    all->x = 5;  // a child no step moves keeps what code gave it
    struct Step { int frame; const char* label; const char* frameLabel; bool first, late; };
    const Step steps[] = {{2, "run", "run", false, false}, {3, "run", "", false, true},
                          {4, "end", "end", false, true}, {1, "", "", true, false}};
    for (const auto& s : steps) {
        c.advance();
        EXPECT_EQ(c.currentFrame(), s.frame);
        EXPECT_EQ(c.currentLabel(), s.label);
        EXPECT_EQ(c.currentFrameLabel(), s.frameLabel);
        EXPECT_EQ(c.find("first") != nullptr, s.first);
        EXPECT_EQ(c.find("late") != nullptr, s.late);
        EXPECT_EQ(c.find("all"), all);
        EXPECT_DOUBLE_EQ(all->x, 5);
    }
    EXPECT_NE(c.find("first"), nullptr);  // the loop back made it afresh
    freeDroppedObjects();
}

TEST(Clip, ScriptsRunOnEntryByPlaybackAndGotoAfterTheFramesChildrenExist) {
    std::vector<std::string> log;
    auto d = timeline("Scripted", 3);
    d->children = {drawingChild("two", 2, 3)};
    d->scripts[1].push_back([&](Clip&) { log.push_back("1"); });
    d->scripts[2].push_back([&](Clip& c) {
        log.push_back(c.find("two") ? "2 with child" : "2 without child");
    });
    Clip c(d);
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));  // on creation
    c.addFrameScript(3, [&](Clip&) { log.push_back("3 own"); });
    c.advance();
    c.advance();
    c.gotoAndStop(3);  // already there: no second run
    c.gotoAndPlay(2);
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2 with child", "3 own", "2 with child"}));
}

TEST(Clip, AGotoInsideAScriptIsDoneWhenItReturnsAndPlaybackRespectsIt) {
    std::vector<std::string> log;
    auto d = timeline("Jumper", 6);
    d->labels = {{5, "landed"}};
    d->scripts[2].push_back([&](Clip& c) {
        c.gotoAndStop("landed");
        log.push_back("2 after goto at " + std::to_string(c.currentFrame()));
    });
    d->scripts[3].push_back([&](Clip&) { log.push_back("3"); });
    d->scripts[5].push_back([&](Clip&) { log.push_back("5"); });
    Clip c(d);
    c.advance();
    EXPECT_EQ(log, (std::vector<std::string>{"2 after goto at 2", "5"}));
    EXPECT_EQ(c.currentFrame(), 5);
    EXPECT_FALSE(c.isPlaying());
    c.advance();
    EXPECT_EQ(c.currentFrame(), 5);

    // A script that stops on a frame of a playing clip holds it there.
    auto s = timeline("Stopper", 4);
    s->scripts[2].push_back([](Clip& c) { c.stop(); });
    Clip stopper(s);
    stopper.advance();
    stopper.advance();
    EXPECT_EQ(stopper.currentFrame(), 2);
    stopper.play();
    stopper.advance();
    EXPECT_EQ(stopper.currentFrame(), 3);
}

TEST(Clip, ANewChildsFrameOneScriptMayMoveItsParent) {
    auto kid = timeline("Kid", 2);
    kid->scripts[1].push_back([](Clip& k) {
        if (auto* p = dynamic_cast<Clip*>(k.parent())) p->gotoAndStop(3);
    });
    auto d = timeline("Parent", 3);
    d->children = {symbolChild("kid", 2, 2, kid), drawingChild("late", 2, 3)};
    Clip c(d);
    c.gotoAndStop(2);
    // The kid's request waited until frame 2 was complete, then moved on to 3.
    EXPECT_EQ(c.currentFrame(), 3);
    EXPECT_EQ(c.find("kid"), nullptr);
    EXPECT_NE(c.find("late"), nullptr);
    freeDroppedObjects();
}

TEST(Clip, AScriptMayDropItsOwnClip) {
    Stage stage;
    int ranAfter = 0;
    auto d = timeline("Popper", 3);
    d->children = {drawingChild("pic", 1, 3)};
    d->scripts[2].push_back([](Clip& c) { c.parent()->dropChild(&c); });
    d->scripts[2].push_back([&](Clip& c) { ranAfter += c.find("pic") ? 1 : 100; });
    auto* c = stage.add(std::make_unique<Clip>(d));
    auto* sibling = stage.add(std::make_unique<Clip>(anim()));
    WeakRef<Clip> weak(c);
    stage.tick();  // clean under ASan: the clip lives until the tick ends
    EXPECT_FALSE(weak);
    EXPECT_EQ(ranAfter, 1);
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(sibling->currentFrame(), 2);  // the walk went on past the dropped clip
}

TEST(Clip, AGotoToAMissingFrameOrLabelDoesNothingButIsReported) {
    Clip c(character());
    c.name = "tilly";
    c.gotoAndStop(2);
    int before = artGapCount();
    setArtGapReporting(true);
    testing::internal::CaptureStderr();
    c.gotoAndStop("nope");
    c.gotoAndPlay(7);
    c.gotoAndStop(0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.currentFrame(), 2);
    EXPECT_FALSE(c.isPlaying());
    EXPECT_EQ(artGapCount(), before + 3);
    EXPECT_NE(said.find("test.json: symbol Character (instance tilly): no label \"nope\""),
              std::string::npos) << said;
    EXPECT_NE(said.find("no frame 7"), std::string::npos) << said;
}

TEST(Clip, CodeChildrenPersistAboveAndARemovedTimelineChildStaysGoneUntilFresh) {
    Clip c(character());
    auto* mine = c.add(testart::box("mine", 0, 0, 5, 5));
    auto* backdrop = c.addChildAt(testart::box("backdrop", 0, 0, 5, 5), 0);
    c.gotoAndStop("wave");
    auto order = [&] {
        std::string s;
        for (int i = 0; i < c.numChildren(); ++i) s += c.childAt(i)->name + " ";
        return s;
    };
    EXPECT_EQ(order(), "backdrop frame b mine ");  // b came in above frame, below mine
    EXPECT_EQ(c.find("backdrop"), backdrop);

    auto gone = c.removeChild(c.find("frame"));  // spans every frame
    c.gotoAndStop(5);
    c.gotoAndStop("idle");
    EXPECT_EQ(c.find("frame"), nullptr);

    auto* a = c.find("a");
    auto taken = c.removeChild(a);
    c.gotoAndStop(2);  // a's range continues: still gone
    EXPECT_EQ(c.find("a"), nullptr);
    c.gotoAndStop("wave");
    c.gotoAndStop("idle");  // entered afresh
    auto* a2 = c.find("a");
    EXPECT_NE(a2, nullptr);
    EXPECT_LT(c.indexOf(a2), c.indexOf(mine));

    // Put back by code, the old instance is the code's: the timeline leaves it alone.
    c.add(std::move(taken));
    c.gotoAndStop("wave");
    EXPECT_EQ(c.find("a"), a);
    EXPECT_LT(c.indexOf(c.find("b")), c.indexOf(mine));
    EXPECT_EQ(c.childAt(c.numChildren() - 1), a);
    freeDroppedObjects();
}

TEST(Clip, AnimatedKeysApplyOnEveryFrameAndPosesStopTheirChild) {
    auto face = timeline("Face", 3);
    face->labels = {{1, "calm"}, {2, "tense"}, {3, "sob"}};
    auto d = timeline("Walker", 5);
    ChildDef walker = drawingChild("body", 1, 5);
    walker.keys = {ChildKey{1}, ChildKey{5}};
    walker.keys[1].x = 40;
    walker.keys[1].alpha = 0;
    ChildDef head = symbolChild("head", 1, 5, face);
    head.keys = {ChildKey{1}, ChildKey{3}};
    head.keys[0].childFrame = 2;
    head.keys[1].childFrame = 3;
    ChildDef still = drawingChild("still", 1, 5);
    still.keys[0].x = 7;
    d->children = {walker, head, still};

    Clip c(d);
    auto* body = c.find("body");
    auto* h = c.child<Clip>("head");
    auto* s = c.find("still");
    EXPECT_EQ(h->currentLabel(), "tense");
    EXPECT_FALSE(h->isPlaying());
    s->x = 99;  // code owns a single-key child's transform
    c.advance();
    EXPECT_DOUBLE_EQ(body->x, 10);
    EXPECT_DOUBLE_EQ(body->alpha, 0.75);
    c.gotoAndStop(4);
    EXPECT_DOUBLE_EQ(body->x, 30);
    EXPECT_EQ(h->currentLabel(), "sob");
    EXPECT_DOUBLE_EQ(s->x, 99);
}

TEST(ChildDef, KeysInterpolateWithTheEarlierKeysEasing) {
    ChildDef d = drawingChild("k", 1, 9);
    ChildKey k1{1}, k5{5}, k9{9};
    k1.ease = Ease::EaseOut;
    k5.x = 100;
    k5.ease = Ease::Hold;
    k9.x = 0;
    d.keys = {k1, k5, k9};
    struct Case { int frame; double x; };
    const Case cases[] = {{1, 0}, {3, 75}, {5, 100}, {7, 100}, {9, 0}, {12, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(d.keyAt(c.frame).x, c.x) << "frame " << c.frame;
}

TEST(Stage, OneTickAdvancesClipsThenEnterListenersThenTweensThenFrees) {
    Stage stage;
    std::vector<std::string> log;
    int freed = 0;
    struct Watched : Clip {
        Watched(std::shared_ptr<const ClipDef> d, int* f) : Clip(std::move(d)), freed(f) {}
        ~Watched() override { ++*freed; }
        int* freed;
    };
    auto innerDef = timeline("Inner", 3);
    innerDef->scripts[2].push_back([&](Clip&) { log.push_back("inner 2"); });
    auto outerDef = timeline("Outer", 3);
    outerDef->children = {symbolChild("inner", 1, 3, innerDef)};
    outerDef->scripts[2].push_back([&](Clip&) { log.push_back("outer 2"); });
    auto siblingDef = timeline("Sibling", 3);
    siblingDef->scripts[2].push_back([&](Clip& c) {
        log.push_back("sibling 2");
        c.parent()->dropChild(&c);
    });

    stage.add(std::make_unique<Clip>(outerDef));
    auto* sibling = stage.add(std::make_unique<Watched>(siblingDef, &freed));
    sibling->visible = false;  // hidden clips still play
    Clip offStage(outerDef);  // not on the stage: never advances
    stage.addEventListener(EventType::Enter, [&](Event&) {
        log.push_back(freed ? "enter after free" : "enter");
    });
    Tween tw([&](double) { log.push_back(freed ? "tween after free" : "tween"); }, Easing::Linear,
             0, 1, 10);
    tw.start();
    log.clear();
    sibling->addEventListener(EventType::Enter, [&](Event&) { log.push_back("dropped hears enter"); });

    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"outer 2", "inner 2", "sibling 2", "enter", "tween"}));
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(offStage.currentFrame(), 1);
    EXPECT_EQ(stage.ticks(), 1u);
}

TEST(Stage, AClipMadeDuringATickFirstAdvancesOnTheNext) {
    Stage stage;
    Clip* spawned = nullptr;
    Container* later = nullptr;
    auto spawnerDef = timeline("Spawner", 2);
    spawnerDef->scripts[2].push_back([&](Clip&) {
        // Into a container the walk reaches later in this tick.
        spawned = later->add(std::make_unique<Clip>(anim()));
    });
    stage.add(std::make_unique<Clip>(spawnerDef));
    later = stage.add(std::make_unique<Container>());
    stage.tick();
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->currentFrame(), 1);
    stage.tick();
    EXPECT_EQ(spawned->currentFrame(), 2);
}
