// Level 2's clips call back from frames the art must have: a renamed label or a shortened
// clip would leave the story waiting forever.
#include <gtest/gtest.h>

#include "engine/art/art_library.h"
#include "levels/level2/level2_scripts.h"

TEST(Level2Art, EveryClipScriptFindsItsAnimationAndFrame) {
    auto& art = engine::art();
    art.clear();
    ASSERT_NO_THROW(art.loadFolder(MOSSBURY_SOURCE_DIR "/art"));
    std::string errors;
    for (const auto& e : bindLevel2Scripts()) errors += e + "\n";
    EXPECT_EQ(errors, "");
}
