#include <gtest/gtest.h>

#include "engine/app/sdl_window_output.h"

TEST(WindowRenderer, SoftwareOnlyWhereGlWouldSurelyBeDoneOnTheCpu) {
    using engine::WindowRenderer;
    struct Case {
        const char* what;
        engine::RendererFacts facts;
        WindowRenderer want;
    } cases[] = {
        {"X without direct rendering (Xvfb)", {nullptr, nullptr, true, false, false}, WindowRenderer::Software},
        {"X with DRI", {nullptr, nullptr, true, true, false}, WindowRenderer::Gl},
        {"X with NVIDIA's own GL", {nullptr, nullptr, true, false, true}, WindowRenderer::Gl},
        {"Mesa told to draw on the CPU", {nullptr, "1", true, true, false}, WindowRenderer::Software},
        {"Mesa told not to", {nullptr, "0", true, true, false}, WindowRenderer::Gl},
        {"not X (Wayland, Android)", {nullptr, "1", false, false, false}, WindowRenderer::Gl},
        {"GL asked for", {"gl", nullptr, true, false, false}, WindowRenderer::Gl},
        {"software asked for", {"software", nullptr, false, true, true}, WindowRenderer::Software},
        {"an unknown ask is no ask", {"vulkan", nullptr, true, false, false}, WindowRenderer::Software},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::chooseRenderer(c.facts), c.want) << c.what;
}
