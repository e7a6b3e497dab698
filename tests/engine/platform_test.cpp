#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/app/headless_services.h"
#include "engine/platform/elf_check.h"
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

// A real library (the engine beside this test), damaged in memory: each damage is named
// before the platform loader could map it.
TEST(ModuleLoader, DamagedLibrariesAreRefusedBeforeLoading) {
    std::ifstream in(engine::executableDir() + "/libmossbury_engine.so", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(good.size(), 100000u);
    auto check = [](const std::string& bytes) {
        return engine::checkElfLibrary(
            [&](uint64_t off, void* buf, size_t n) {
                if (off > bytes.size() || n > bytes.size() - off) return false;
                std::memcpy(buf, bytes.data() + off, n);
                return true;
            },
            bytes.size());
    };
    ASSERT_EQ(check(good), "");
    Elf64_Ehdr eh;
    std::memcpy(&eh, good.data(), sizeof eh);
    auto firstOf = [&](uint32_t type) {
        for (size_t i = 0; i < eh.e_phnum; ++i) {
            Elf64_Phdr p;
            std::memcpy(&p, good.data() + eh.e_phoff + i * sizeof p, sizeof p);
            if (p.p_type == type) return eh.e_phoff + i * sizeof p;
        }
        return uint64_t(0);
    };
    auto patched = [&](size_t at, const void* v, size_t n) {
        std::string b = good;
        std::memcpy(b.data() + at, v, n);
        return b;
    };
    const uint64_t far = uint64_t(1) << 40;
    const uint16_t exec = ET_EXEC, arm = EM_ARM;
    Elf64_Phdr load;
    std::memcpy(&load, good.data() + firstOf(PT_LOAD), sizeof load);
    load.p_filesz = load.p_memsz = good.size() + 1;
    Elf64_Dyn dyn;
    Elf64_Phdr dynamic;
    std::memcpy(&dynamic, good.data() + firstOf(PT_DYNAMIC), sizeof dynamic);
    size_t strtab = dynamic.p_offset;
    for (;; strtab += sizeof dyn) {
        std::memcpy(&dyn, good.data() + strtab, sizeof dyn);
        if (dyn.d_tag == DT_STRTAB || dyn.d_tag == DT_NULL) break;
    }
    ASSERT_EQ(dyn.d_tag, DT_STRTAB);
    dyn.d_un.d_ptr = far;
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut to 1000 bytes", good.substr(0, 1000), "damaged: segment "},
        {"cut to half", good.substr(0, good.size() / 2), "past the end of the file"},
        {"cut inside the header", good.substr(0, 40), "too short for a shared library (40 bytes)"},
        {"text", "not a library at all, just some words in a file\n" + std::string(64, ' '), "no ELF header"},
        {"32-bit", patched(EI_CLASS, "\x01", 1), "not 64-bit little-endian ELF"},
        {"a program", patched(offsetof(Elf64_Ehdr, e_type), &exec, 2), "not a shared library (ELF type 2)"},
        {"another processor", patched(offsetof(Elf64_Ehdr, e_machine), &arm, 2), "another processor"},
        {"program headers far away", patched(offsetof(Elf64_Ehdr, e_phoff), &far, 8), "its program headers end at byte"},
        {"a segment longer than the file", patched(firstOf(PT_LOAD), &load, sizeof load), "lies past the end of the file"},
        {"a dynamic address outside", patched(strtab, &dyn, sizeof dyn), "points outside its loaded segments"},
    };
    for (const auto& c : cases) EXPECT_NE(check(c.bytes).find(c.says), std::string::npos) << c.what << ": " << check(c.bytes);
}

TEST(ModuleLoader, ExecutableDirHoldsThisTest) {
    namespace fs = std::filesystem;
    fs::path dir = engine::executableDir();
    EXPECT_TRUE(fs::exists(dir / "engine_tests")) << dir;
}
