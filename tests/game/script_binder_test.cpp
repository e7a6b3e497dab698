// The one way frame scripts are bound: by frame number, or by label and offset; once into
// each loaded art, and again into art loaded anew.
#include <gtest/gtest.h>

#include "engine/art/art_library.h"
#include "game/script_bindings.h"

namespace {

const char* kHop = R"({"symbols": {"Hop": {"frames": 6, "labels": {"jump": 3}, "stops": [1]},
                                   "Pond": {"children": [{"name": "frog", "symbol": "Hop"}]}}})";

TEST(ScriptBinder, BindsByFrameOrLabelAndOffsetOnceIntoEachLoadedArt) {
    auto& art = engine::art();
    art.clear();
    art.loadText(kHop, "hop.json");
    std::vector<int> ran;
    auto note = [&ran](engine::Clip& c) { ran.push_back(c.currentFrame()); };
    const std::vector<ScriptBinding> list = {{"Hop", "", 1, note, "jump"},  // the frame after the label
                                             {"Pond", "frog", 5, note}};     // an instance's symbol
    ScriptBinder binder;
    EXPECT_TRUE(binder.bind(list).empty());
    EXPECT_TRUE(binder.bind(list).empty());  // already in: not bound twice

    auto hop = art.make("Hop");
    for (int f = 2; f <= 6; ++f) hop->gotoAndStop(f);
    EXPECT_EQ(ran, (std::vector<int>{4, 5}));

    art.clear();
    art.loadText(kHop, "hop.json");
    ran.clear();
    EXPECT_TRUE(binder.bind(list).empty());
    auto fresh = art.make("Hop");
    fresh->gotoAndStop(4);
    EXPECT_EQ(ran, (std::vector<int>{4})) << "art loaded anew is bound anew";
    art.clear();
}

TEST(ScriptBinder, NamesWhatCannotBeBound) {
    auto& art = engine::art();
    art.clear();
    art.loadText(kHop, "hop.json");
    auto none = [](engine::Clip&) {};
    ScriptBinder binder;
    std::vector<std::string> errors = binder.bind({{"Hop", "", 9, none}, {"Hop", "", 0, none, "land"},
                                                   {"Nope", "", 1, none}, {"Pond", "toad", 1, none}});
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("no frame 9"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no label \"land\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("no symbol \"Nope\""), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("no clip instance \"toad\""), std::string::npos) << errors[3];
    art.clear();
}

}  // namespace
