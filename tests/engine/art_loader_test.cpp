#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/art/art_json.h"
#include "engine/art/art_library.h"
#include "engine/display/clip.h"

using namespace engine;

namespace {

std::string loadError(const std::string& json) {
    ArtLibrary lib;
    lib.loadText(R"({"palette": {"sun": "#FFD23F"}})", "palette.json");
    try {
        lib.loadText(json, "t.json");
    } catch (const ArtError& e) {
        return e.what();
    }
    return "(loaded)";
}

struct BrokenCase {
    const char* what;
    const char* json;
    const char* message;  // expected inside the error text
};

const BrokenCase kBroken[] = {
    {"empty", "  \n", "t.json: the file is empty"},
    {"truncated", R"({"symbols": {"A": {"frames": 2)", "t.json: line 1, column 31:"},
    {"malformed", "{\"symbols\": {\n  \"A\": {frames: 2}}}", "t.json: line 2, column 10:"},
    {"not an object", "[1, 2]", "t.json: an art file is one JSON object"},
    {"unknown top key", R"({"symbol": {}})", "t.json: unknown key \"symbol\""},
    {"unknown symbol key", R"({"symbols": {"A": {"frmes": 2}}})",
     "t.json: symbol A: unknown key \"frmes\""},
    {"unknown child key", R"({"symbols": {"A": {"children": [{"draw": [{"rect": [0,0,1,1], "fill": "sun"}], "rot": 3}]}}})",
     "t.json: symbol A: child 1: unknown key \"rot\""},
    {"wrong type", R"({"symbols": {"A": {"frames": "2"}}})",
     "t.json: symbol A: \"frames\" must be a whole number, not \"2\""},
    {"unknown symbol", R"({"symbols": {"A": {"children": [{"symbol": "B"}, {"symbol": "C"}]}, "B": {}}})",
     "t.json: symbol A: child 2: unknown symbol \"C\""},
    {"from after to", R"({"symbols": {"B": {}, "A": {"frames": 4, "children": [{"symbol": "B", "from": 3, "to": 2}]}}})",
     "t.json: symbol A: child 1: bad frame range 3..2 (the symbol has frames 1..4)"},
    {"to past the end", R"({"symbols": {"B": {}, "A": {"frames": 4, "children": [{"symbol": "B", "to": 9}]}}})",
     "t.json: symbol A: child 1: bad frame range 1..9"},
    {"key outside child", R"({"symbols": {"B": {}, "A": {"frames": 4, "children": [{"symbol": "B", "to": 2, "keys": [{"f": 1}, {"f": 3}]}]}}})",
     "t.json: symbol A: child 1: key 2: frame 3 is outside the child's frames 1..2"},
    {"keys out of order", R"({"symbols": {"B": {}, "A": {"frames": 4, "children": [{"symbol": "B", "keys": [{"f": 3}, {"f": 2}]}]}}})",
     "child 1: key 2: frame 2 does not come after frame 3"},
    {"label on missing frame", R"({"symbols": {"A": {"frames": 3, "labels": {"open": 4}}}})",
     "t.json: symbol A: label \"open\" is on frame 4, outside frames 1..3"},
    {"duplicate label", R"({"symbols": {"A": {"frames": 3, "labels": {"open": 1, "open": 2}}}})",
     "t.json: symbol A: duplicate label \"open\""},
    {"duplicate key", R"({"symbols": {"A": {"frames": 3, "frames": 2}}})",
     "t.json: symbol A: duplicate key \"frames\""},
    {"two labels on a frame", R"({"symbols": {"A": {"frames": 3, "labels": {"open": 2, "shut": 2}}}})",
     "t.json: symbol A: frame 2 has two labels"},
    {"stop outside", R"({"symbols": {"A": {"frames": 3, "stops": [0]}}})",
     "t.json: symbol A: stop on frame 0, outside frames 1..3"},
    {"unknown colour", R"({"symbols": {"A": {"children": [{"draw": [{"rect": [0,0,1,1], "fill": "sunn"}]}]}}})",
     "t.json: symbol A: child 1: item 1: \"fill\": unknown colour \"sunn\""},
    {"bad hex colour", R"({"symbols": {"A": {"children": [{"draw": [{"rect": [0,0,1,1], "stroke": "#12345"}]}]}}})",
     "item 1: \"stroke\": bad colour \"#12345\""},
    {"unknown gradient colour", R"({"symbols": {"A": {"children": [{"draw": [{"rect": [0,0,1,1], "fill": {"linear": [0,0,1,0], "stops": [[0, "sun"], [1, "moon"]]}}]}]}}})",
     "item 1: fill gradient: \"stops\": unknown colour \"moon\""},
    {"recursive reference", R"({"symbols": {"A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]}}})",
     "recursive reference: A -> B -> A"},
    {"self reference", R"({"symbols": {"A": {"children": [{"symbol": "A"}]}}})",
     "t.json: symbol A: child 1: recursive reference: A -> A"},
    {"bad path number", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M 0 0 L 10", "fill": "sun"}]}]}}})",
     "child 1: item 1: bad path at character 11: expected a number"},
    {"bad path command", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M 0 0 X 1 1", "fill": "sun"}]}]}}})",
     "bad path at character 7: unknown command 'X'"},
    {"path without move", R"({"symbols": {"A": {"children": [{"draw": [{"path": "L 1 1", "fill": "sun"}]}]}}})",
     "bad path at character 1: a path starts with M"},
    {"item draws nothing", R"({"symbols": {"A": {"children": [{"draw": [{"ellipse": [0,0,3,3]}]}]}}})",
     "child 1: item 1: draws nothing"},
    {"two contents", R"({"symbols": {"B": {}, "A": {"children": [{"symbol": "B", "text": "hi"}]}}})",
     "child 1: needs exactly one of \"draw\", \"symbol\", \"text\""},
    {"frame label of child", R"({"symbols": {"B": {"frames": 2, "labels": {"smile": 2}}, "A": {"children": [{"symbol": "B", "frame": "frown"}]}}})",
     "child 1: symbol \"B\" has no label \"frown\""},
    {"unknown rig", R"({"symbols": {"A": {"rig": "Nobody"}}})", "t.json: symbol A: unknown rig \"Nobody\""},
    {"pose for a missing part", R"({"rigs": {"R": {"parts": [{"name": "head", "draw": [{"rect": [0,0,1,1], "fill": "sun"}]}]}},
       "symbols": {"A": {"frames": 2, "rig": "R", "poses": {"hed": [{"f": 1}]}}}})",
     "t.json: symbol A: poses: rig \"R\" has no part \"hed\""},
    {"rig part without name", R"({"rigs": {"R": {"parts": [{"draw": [{"rect": [0,0,1,1], "fill": "sun"}]}]}}})",
     "t.json: rig R: part #1: a rig part needs a \"name\""},
    {"palette clash", R"({"palette": {"sun": "#000000"}})", "t.json: palette: \"sun\" is already a different colour"},
    // Numbers: one rule, finite and within range, wherever the art gives one.
    {"number beyond a double", "{\"symbols\": {\n \"A\": {\"frames\": 1e400}}}",
     "t.json: line 2, column 18: the number 1e400 is too large"},
    {"number beyond a double in a path", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M 1e999 0 L 0 0", "fill": "sun"}]}]}}})",
     "bad path at character 3: a number must lie within -100000..100000, not inf"},
    {"nan in a path", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M nan 0 L 0 0", "fill": "sun"}]}]}}})",
     "bad path at character 3: expected a number"},
    {"infinity in a path", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M 0 0 L infinity 0", "fill": "sun"}]}]}}})",
     "bad path at character 9: expected a number"},
    {"hex in a path", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M 0x10 0 L 0 0", "fill": "sun"}]}]}}})",
     "bad path at character 4: expected a number"},
    {"huge path", R"({"symbols": {"A": {"children": [{"draw": [{"path": "M 1e308 1e308 L -1e308 -1e308", "fill": "sun"}]}]}}})",
     "bad path at character 3: a number must lie within -100000..100000, not 1e+308"},
    {"relative steps out of range", R"({"symbols": {"A": {"children": [{"draw": [{"path": "m 90000 0 l 90000 0", "fill": "sun"}]}]}}})",
     "bad path at character 20: a point must lie within -100000..100000, not 180000"},
    {"huge radius", R"({"symbols": {"A": {"children": [{"draw": [{"ellipse": [0, 0, 2147483648, 5], "fill": "sun"}]}]}}})",
     "child 1: item 1: \"ellipse\" must lie within -100000..100000, not 2.14748e+09"},
    {"huge position", R"({"symbols": {"B": {}, "A": {"children": [{"symbol": "B", "x": 1e300}]}}})",
     "t.json: symbol A: child 1: \"x\" must lie within -100000..100000, not 1e+300"},
    {"huge frame count", R"({"symbols": {"A": {"frames": 2147483648}}})",
     "t.json: symbol A: \"frames\" must be a whole number within -100000..100000, not 2147483648"},
};

// Built rather than written out: too deep, too long or too large to type.
TEST(ArtLoader, HostileFilesAreRefusedBriefly) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    std::string chain = R"({"symbols": {)";
    for (int i = 0; i < 10000; ++i) chain += "\"C" + std::to_string(i) + "\": {\"children\": [{\"symbol\": \"C" + std::to_string(i + 1) + "\"}]}, ";
    chain += R"("C10000": {}}})";
    const struct {
        const char* what;
        std::string json;
        std::string message;
    } cases[] = {
        {"nesting 100000 deep", R"({"symbols": {"A": {"frames": )" + repeat("[", 100000) + repeat("]", 100000) + "}}}",
         "t.json: line 1, column 91: objects and lists nest more than 64 deep"},
        {"a deep value of the wrong type", R"({"symbols": {"A": {"frames": )" + repeat("[", 60) + repeat("]", 60) + "}}}",
         "t.json: symbol A: \"frames\" must be a whole number, not [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
        {"symbols nested 10000 deep", chain, "symbols nest more than 32 deep: C0 -> C1 -> ... -> C31 -> C32"},
        {"a long unknown key", R"({"symbols": {"A": {")" + repeat("x", 100000) + R"(": 1}}})",
         "t.json: symbol A: unknown key \"" + repeat("x", 48) + "...\""},
        {"a long bad token", R"({"symbols": {"A": {"frames": )" + repeat("z", 100000) + "}}}", "t.json: line 1, column 30: syntax error"},
    };
    for (const auto& c : cases) {
        std::string msg = loadError(c.json);
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.what << "\n  expected: " << c.message << "\n  got:      " << msg.substr(0, 400);
        EXPECT_LT(msg.size(), 300u) << c.what;
    }
}

TEST(ArtLoader, BrokenFilesSayWhereAndWhat) {
    for (const auto& c : kBroken) {
        std::string msg = loadError(c.json);
        EXPECT_NE(msg.find(c.message), std::string::npos)
            << c.what << "\n  expected: " << c.message << "\n  got:      " << msg;
    }
}

TEST(ArtLoader, MissingFileIsNamed) {
    ArtLibrary lib;
    try {
        lib.loadFile("/no/such/dir/level9.json");
        FAIL() << "loaded a missing file";
    } catch (const ArtError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("/no/such/dir/level9.json: art file not found", 0), 0u)
            << e.what();
    }
}

TEST(ArtLoader, AFailedFileAddsNothing) {
    ArtLibrary lib;
    EXPECT_THROW(lib.loadText(R"({"palette": {"leaf": "#7CC67A"},
        "symbols": {"Good": {}, "Bad": {"children": [{"symbol": "Nope"}]}}})", "t.json"),
                 ArtError);
    EXPECT_FALSE(lib.has("Good"));
    EXPECT_THROW(lib.loadText(R"({"symbols": {"G": {"children": [{"draw": [{"rect": [0,0,1,1], "fill": "leaf"}]}]}}})",
                              "u.json"),
                 ArtError);
}

const char* kGood = R"({
  // comments are allowed
  "palette": {"cream": "#FFF4E0", "ink": "#3B3B58"},
  "rigs": {"KidRig": {"parts": [
     {"name": "body", "draw": [{"rect": [-10, -40, 20, 40], "fill": "cream"}], "pivot": [0, -20]},
     {"name": "head", "symbol": "Head", "y": -60, "pivot": [0, 10]}]}},
  "symbols": {
    "Kid": {"frames": 12, "rig": "KidRig",
            "poses": {"head": [{"f": 1, "frame": "smile", "ease": "inout"}, {"f": 6, "r": 10, "frame": "laugh"}]},
            "children": [{"name": "txtName", "text": "Tilly", "y": 5,
                          "style": {"size": 24, "color": "ink", "align": "center", "width": 120, "bold": true}}]},
    "Head": {"frames": 3, "labels": {"smile": 2, "laugh": 3}, "stops": [1, 3],
             "mouseChildren": false, "button": true,
             "children": [
               {"name": "face", "draw": [
                  {"ellipse": [0, 0, 20, 10], "fill": {"radial": [0, 0, 1, 0, 0, 20], "stops": [[0, "#FFFFFF"], [1, "cream"]]},
                   "stroke": "ink", "width": 3, "opacity": 0.5},
                  {"path": "M 1 2 l 3 4 H 10 q 1 1 2 2 z", "stroke": "#FF000080", "evenOdd": true}]},
               {"name": "eyes", "from": 2, "to": 3, "x": 4, "mouseEnabled": false,
                "draw": [{"rrect": [0, 0, 8, 6, 2], "fill": "ink"}],
                "keys": [{"f": 2, "sx": 2, "ease": "out"}, {"f": 3, "a": 0.5}]}]}
  }
})";

TEST(ArtLoader, GoodFileRoundTrip) {
    ArtLibrary lib;
    lib.loadText(kGood, "good.json");
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"Head", "Kid"}));

    auto head = lib.symbol("Head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->file, "good.json");
    EXPECT_EQ(head->totalFrames, 3);
    EXPECT_EQ(head->labels, (std::map<int, std::string>{{2, "smile"}, {3, "laugh"}}));
    EXPECT_EQ(head->stopFrames, (std::set<int>{1, 3}));
    EXPECT_FALSE(head->mouseChildren);
    EXPECT_TRUE(head->buttonMode);
    ASSERT_EQ(head->children.size(), 2u);

    const ChildDef& face = head->children[0];
    EXPECT_EQ(face.kind, ChildDef::Kind::Drawing);
    EXPECT_EQ(face.from, 1);
    EXPECT_EQ(face.to, 3);
    ASSERT_EQ(face.drawing->items.size(), 2u);
    const DrawItem& ell = face.drawing->items[0];
    EXPECT_EQ(ell.kind, DrawItem::Kind::Ellipse);
    EXPECT_DOUBLE_EQ(ell.box.x, -20);
    EXPECT_DOUBLE_EQ(ell.box.h, 20);
    EXPECT_EQ(ell.fill.kind, Paint::Kind::Radial);
    ASSERT_EQ(ell.fill.stops.size(), 2u);
    EXPECT_NEAR(ell.fill.stops[1].color.g, 0xF4 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(ell.strokeWidth, 3);
    EXPECT_DOUBLE_EQ(ell.opacity, 0.5);
    const DrawItem& path = face.drawing->items[1];
    EXPECT_TRUE(path.evenOdd);
    EXPECT_DOUBLE_EQ(path.strokeWidth, 2);  // the default outline
    EXPECT_NEAR(path.stroke.color.a, 128 / 255.0, 1e-9);
    // Relative commands come out absolute.
    ASSERT_EQ(path.path.size(), 5u);
    EXPECT_EQ(path.path[1].op, PathCommand::Op::Line);
    EXPECT_DOUBLE_EQ(path.path[1].v[0], 4);
    EXPECT_DOUBLE_EQ(path.path[1].v[1], 6);
    EXPECT_DOUBLE_EQ(path.path[2].v[0], 10);  // H keeps y
    EXPECT_DOUBLE_EQ(path.path[2].v[1], 6);
    EXPECT_EQ(path.path[3].op, PathCommand::Op::Quad);
    EXPECT_DOUBLE_EQ(path.path[3].v[2], 12);
    EXPECT_EQ(path.path[4].op, PathCommand::Op::Close);

    const ChildDef& eyes = head->children[1];
    EXPECT_EQ(eyes.name, "eyes");
    EXPECT_EQ(eyes.from, 2);
    EXPECT_FALSE(eyes.mouseEnabled);
    ASSERT_EQ(eyes.keys.size(), 2u);
    EXPECT_EQ(eyes.keys[0].frame, 2);
    EXPECT_DOUBLE_EQ(eyes.keys[0].x, 4);  // from the child's own fields
    EXPECT_EQ(eyes.keys[0].ease, Ease::EaseOut);
    EXPECT_DOUBLE_EQ(eyes.keys[1].scaleX, 2);  // carried over
    EXPECT_DOUBLE_EQ(eyes.keys[1].alpha, 0.5);
    EXPECT_EQ(eyes.keys[1].ease, Ease::EaseOut);

    auto kid = lib.symbol("Kid");
    ASSERT_TRUE(kid);
    ASSERT_EQ(kid->children.size(), 3u);  // rig parts first, then the symbol's own
    const ChildDef& body = kid->children[0];
    EXPECT_EQ(body.name, "body");
    EXPECT_EQ(body.to, 12);
    ASSERT_EQ(body.keys.size(), 1u);
    // The instance sits on the pivot; its drawing is moved under it.
    EXPECT_DOUBLE_EQ(body.keys[0].y, -20);
    EXPECT_DOUBLE_EQ(body.drawing->items[0].box.y, -20);

    const ChildDef& h = kid->children[1];
    EXPECT_EQ(h.kind, ChildDef::Kind::Symbol);
    ASSERT_EQ(h.keys.size(), 2u);
    EXPECT_DOUBLE_EQ(h.keys[0].y, -50);  // y -60 plus pivot 10
    EXPECT_EQ(h.keys[0].childFrame, 2);  // "smile"
    EXPECT_EQ(h.keys[1].childFrame, 3);
    EXPECT_DOUBLE_EQ(h.keys[1].rotation, 10);
    EXPECT_EQ(h.keys[1].ease, Ease::EaseInOut);
    EXPECT_EQ(h.symbol->name, "Head");
    EXPECT_DOUBLE_EQ(h.symbol->children[1].keys[0].y, -10);  // Head's content moved up

    const ChildDef& txt = kid->children[2];
    EXPECT_EQ(txt.kind, ChildDef::Kind::Text);
    EXPECT_EQ(txt.text, "Tilly");
    EXPECT_DOUBLE_EQ(txt.textStyle.size, 24);
    EXPECT_TRUE(txt.textStyle.bold);
    EXPECT_EQ(txt.textStyle.align, TextAlign::Center);
    EXPECT_DOUBLE_EQ(txt.textStyle.width, 120);
}

TEST(ArtLoader, FilesShareSymbolsAndPalettes) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("art_folder_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // "a" refers to "b", which comes later in name order; the palette is last of all.
    std::ofstream(dir / "a.json") << R"({"symbols": {"Room": {"children": [{"symbol": "Lamp"}]}}})";
    std::ofstream(dir / "b.json") << R"({"symbols": {"Lamp": {"children": [{"draw": [{"ellipse": [0,0,5,5], "fill": "sun"}]}]}}})";
    std::ofstream(dir / "palette.json") << R"({"palette": {"sun": "#FFD23F"}})";
    ArtLibrary lib;
    lib.loadFolder(dir.string());
    ASSERT_TRUE(lib.has("Room"));
    EXPECT_EQ(lib.symbol("Room")->children[0].symbol, lib.symbol("Lamp"));
    // A later file sees what was loaded before, and may not define it again.
    lib.loadText(R"({"symbols": {"Hall": {"children": [{"symbol": "Room"}, {"draw": [{"rect": [0,0,1,1], "fill": "sun"}]}]}}})",
                 "c.json");
    EXPECT_TRUE(lib.has("Hall"));
    EXPECT_THROW(lib.loadText(R"({"symbols": {"Lamp": {}}})", "d.json"), ArtError);
    fs::remove_all(dir);
}

// Files built apart against the same art (as the levels are, on threads of their own) are
// checked against each other as they are added: the later one's clash is refused, naming
// it, and adds nothing.
TEST(ArtLoader, FilesBuiltApartAreCheckedAgainstEachOtherWhenAdded) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("art_built_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto file = [&](const char* name, const std::string& json) {
        std::ofstream((dir / name).string()) << json;
        return (dir / name).string();
    };
    const std::string a = R"({"palette": {"moss": "#7CC67A"},
        "rigs": {"ArmRig": {"parts": [{"name": "arm", "draw": [{"rect": [0,0,2,8], "fill": "moss"}]}]}},
        "symbols": {"Tree": {"children": [{"symbol": "Base"}]}}})";
    struct Case {
        const char* what;
        const char* b;
        const char* message;  // "" when b joins
    } cases[] = {
        {"a symbol of both", R"({"symbols": {"Bush": {}, "Tree": {}}})", "b.json: symbol Tree: already defined in a file loaded before"},
        {"a rig of both", R"({"rigs": {"ArmRig": {"parts": [{"name": "leg", "symbol": "Base"}]}}, "symbols": {"Bush": {}}})",
         "b.json: rig ArmRig: already defined in a file loaded before"},
        {"a colour named twice, differently", R"({"palette": {"moss": "#000000"}, "symbols": {"Bush": {}}})",
         "b.json: palette: \"moss\" is already a different colour in a file loaded before"},
        {"a colour named twice, alike", R"({"palette": {"moss": "#7CC67A"}, "symbols": {"Bush": {"children": [{"symbol": "Base"}]}}})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArtLibrary lib;
        lib.loadText(R"({"symbols": {"Base": {"children": [{"draw": [{"rect": [0,0,1,1], "fill": "#FFFFFF"}]}]}}})", "base.json");
        ArtBatch builtA = lib.build(ArtLibrary::parseFiles({file("a.json", a)}));
        ArtBatch builtB = lib.build(ArtLibrary::parseFiles({file("b.json", c.b)}));
        EXPECT_FALSE(lib.has("Tree")) << "building adds nothing";
        lib.add(std::move(builtA));
        ASSERT_TRUE(lib.has("Tree"));
        if (!*c.message) {
            lib.add(std::move(builtB));
            ASSERT_TRUE(lib.has("Bush"));
            EXPECT_EQ(lib.symbol("Bush")->children[0].symbol, lib.symbol("Base"));
            continue;
        }
        try {
            lib.add(std::move(builtB));
            ADD_FAILURE() << "added";
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(lib.has("Bush"));
    }
    fs::remove_all(dir);
}

TEST(ArtLoader, BindScriptByFrameAndLabel) {
    ArtLibrary lib;
    lib.loadText(kGood, "good.json");
    int calls = 0;
    FrameScript fn = [&](Clip&) { ++calls; };
    EXPECT_EQ(lib.bindScript("Head", 2, fn), "");
    EXPECT_EQ(lib.bindScript("Head", "smile", 1, fn), "");
    auto head = lib.symbol("Head");
    EXPECT_EQ(head->scripts.at(2).size(), 1u);
    EXPECT_EQ(head->scripts.at(3).size(), 1u);
    // The copy moved under the rig's pivot runs the same scripts.
    EXPECT_EQ(lib.symbol("Kid")->children[1].symbol->scripts.at(3).size(), 1u);

    struct Bad {
        std::string got, expected;
    } bad[] = {
        {lib.bindScript("Nobody", 1, fn), "no symbol \"Nobody\""},
        {lib.bindScript("Head", 4, fn), "has no frame 4"},
        {lib.bindScript("Head", "laugh", 1, fn), "has no frame 4"},
        {lib.bindScript("Head", "cry", 0, fn), "has no label \"cry\""},
    };
    for (auto& b : bad) EXPECT_NE(b.got.find(b.expected), std::string::npos) << b.got;
}

TEST(ArtLoader, MakeBuildsInstancesAndReportsMissingSymbols) {
    ArtLibrary lib;
    lib.loadText(kGood, "good.json");
    auto head = lib.make("Head");
    EXPECT_EQ(&head->def(), lib.symbol("Head").get());
    EXPECT_EQ(head->totalFrames(), 3);

    setArtGapReporting(false);
    int gaps = artGapCount();
    auto none = lib.make("Ghost");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_EQ(artGapCount(), gaps + 1);
}

TEST(ArtLoader, SampleArtLoads) {
    ArtLibrary lib;
    lib.loadFile(std::string(MOSSBURY_SOURCE_DIR) + "/art/palette.json");
    lib.loadFile(std::string(MOSSBURY_SOURCE_DIR) + "/art/samples/demo.json");
    ASSERT_TRUE(lib.has("Demo"));
    auto demo = lib.make("Demo");
    EXPECT_NE(demo->getChildByName("kid"), nullptr);
    EXPECT_NE(demo->getChildByName("ball"), nullptr);
}

}  // namespace

// The art's own reader builds what nlohmann's parser builds, value for value and type for type
// (a whole number stays whole), on a fixture of every shape and on every file the game ships.
TEST(ArtLoader, FilesReadAsTheirJson) {
    auto same = [](const std::string& text, const std::string& name) {
        artjson::Json ours = artjson::parse(text, name);
        artjson::Json theirs = artjson::Json::parse(text, nullptr, true, true);
        EXPECT_EQ(ours.dump(), theirs.dump()) << name;
    };
    same(R"(// a comment
        {"a": [], "b": {}, "c": [[1, -2, 3.5e2], [{"x": {"y": [true, false, null]}}, "s\u00e9\n"]],
         "d": [{}, [], {"e": 18446744073709551615}], /* another */ "f": -0.0})",
         "fixture.json");
    namespace fs = std::filesystem;
    int files = 0;
    for (const char* dir : {"/art", "/art/samples"})
        for (auto& e : fs::directory_iterator(std::string(MOSSBURY_SOURCE_DIR) + dir))
            if (e.path().extension() == ".json") {
                same(artjson::readFile(e.path().string()), e.path().string());
                ++files;
            }
    EXPECT_GT(files, 5);
}
