#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/app/headless_services.h"
#include "engine/platform/module_loader.h"
#include "engine/platform/random.h"
#include "engine/platform/services.h"

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoSpaces) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {
        {"http://example.org", true},
        {"https://example.org/path?q=1#top", true},
        {"HTTP://example.org", true},
        {"https://user@example.org:8080/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"https://", false},
        {"http:///path", false},
        {"https://x y", false},
        {"https://example.org/\n--flag", false},
        {"https://example.org\t", false},
        {" https://example.org", false},
        {"example.org", false},
        {"", false},
        {"https://ex\u00e4mple.org/caf\u00e9", true},
        {"https://example.org/\u0085x", false},
        {"https://example.org/\u2028x", false},
        {"https://example.org/\u202egro.elpmaxe", false},
        {"https://example.org/\u200bx", false},
        {"https://example.org/\u00a0x", false},
        {"https://example.org/\xc2", false},
        {"https://example.org/\xc0\xaf", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::isWebAddress(c.url), c.web) << c.url;
}

TEST(HeadlessServicesTest, OpensOnlyWebAddressesAndRecordsQuestions) {
    engine::HeadlessServices s;
    EXPECT_FALSE(s.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(s.openUrl("https://example.org"));
    EXPECT_EQ(s.openedUrls, std::vector<std::string>{"https://example.org"});

    std::vector<std::string> answers;
    s.dialogAnswer = "YES!";
    s.askYesNo("Quit?", "Leave the game?", "YES!", "NO!", [&](const std::string& a) { answers.push_back(a); });
    s.dialogAvailable = false;
    s.askYesNo("Quit?", "again", "YES!", "NO!", [&](const std::string& a) { answers.push_back(a); });
    EXPECT_EQ(answers, (std::vector<std::string>{"YES!", ""}));
    ASSERT_EQ(s.questions.size(), 2u);
    EXPECT_EQ(s.questions[0].message, "Leave the game?");
    EXPECT_EQ(s.questions[0].no, "NO!");
}

TEST(Random, SeededStreamRepeatsAndStaysInUnitInterval) {
    auto draw = [](uint64_t seed) {
        engine::seedRandom(seed);
        std::vector<double> v;
        for (int i = 0; i < 2000; ++i) v.push_back(engine::random01());
        return v;
    };
    auto a = draw(42), b = draw(42), c = draw(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (double x : a) {
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
    // A fault that collapses the range (say, always below 0.5) shows in the buckets.
    int buckets[10] = {};
    for (double x : a) ++buckets[int(x * 10)];
    for (int n : buckets) EXPECT_GT(n, 100);
}

TEST(HostMachine, ArchitectureIsOneTheGameKnows) {
    std::set<std::string> known{"x64", "x86", "ARM"};
    EXPECT_TRUE(known.count(engine::hostCpuArchitecture())) << engine::hostCpuArchitecture();
    EXPECT_EQ(engine::hostOsText(), "Linux");
}

TEST(ModuleLoader, LoadsALibraryFindsSymbolsAndNamesAMissingFile) {
    std::string err;
    auto libc = engine::Module::open("libc.so.6", err);
    ASSERT_TRUE(libc) << err;
    EXPECT_NE(libc->symbol("strlen"), nullptr);
    EXPECT_EQ(libc->symbol("no_such_symbol_here"), nullptr);

    auto none = engine::Module::open("/nowhere/libMissing.so", err);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(err.find("/nowhere/libMissing.so"), std::string::npos) << err;
}

TEST(ModuleLoader, ExecutableDirHoldsThisTest) {
    namespace fs = std::filesystem;
    fs::path dir = engine::executableDir();
    EXPECT_TRUE(fs::exists(dir / "engine_tests")) << dir;
}
