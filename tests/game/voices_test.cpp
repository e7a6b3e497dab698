// The spoken lines: the table against the art, and each voice against its text in play.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "audio/Voices_Mossbury.h"
#include "engine/art/art_library.h"
#include "engine/display/stage.h"
#include "engine/sound/ogg_file.h"
#include "game/Container_Mossbury.h"
#include "tests/game/level_fixture.h"

namespace {

std::string oneLine(std::string s) {
    s = std::regex_replace(s, std::regex("\\s+"), " ");
    return std::regex_replace(s, std::regex("^ | $"), "");
}

// The words a child of a symbol writes: its text, or the text items of its drawing.
std::string wordsOf(const engine::ChildDef& c) {
    std::string words;
    if (c.kind == engine::ChildDef::Kind::Text) words = c.text;
    if (c.kind == engine::ChildDef::Kind::Drawing)
        for (const auto& item : c.drawing->items)
            if (item.kind == engine::DrawItem::Kind::Text && words.find(item.text) == std::string::npos)
                words += " " + item.text;  // a text drawn again is its outline or shadow
    return oneLine(words);
}

// A line is words (two or more, not only letters).
bool writesALine(const engine::ChildDef& c) {
    static const std::regex words("[A-Za-z']{2,}.* |.* [A-Za-z']{2,}");
    return std::regex_search(wordsOf(c), words);
}

// A one-frame symbol placed on a page (a badge, a caption card) writes the page's words.
bool still(const engine::ChildDef& c) { return c.kind == engine::ChildDef::Kind::Symbol && c.symbol->totalFrames == 1; }

// What the art shows for a line: the words on its last frame that came with it, a still
// symbol's among them.
std::string shownWords(const engine::ClipDef& def, const VoiceLine& l) {
    int last = lastFrameOf(def, l);
    std::string words;
    for (const auto& c : def.children) {
        if (c.from < l.frame || c.from > last || c.to < last) continue;
        if (still(c)) words += " " + shownWords(*c.symbol, VoiceLine{});
        else if (std::regex_search(wordsOf(c), std::regex("[A-Za-z]"))) words += " " + wordsOf(c);
    }
    return oneLine(words);
}

class VoiceTable : public LevelFixture {};

TEST_F(VoiceTable, EveryLineTheArtShowsIsSpokenAndEveryVoiceIsALineOfTheArt) {
    const auto& lines = voiceLines();
    ASSERT_FALSE(lines.empty());
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        EXPECT_GE(l.id, 200) << "voice ids start above the numbered sounds";
        EXPECT_TRUE(ids.insert(l.id).second) << "id given twice";
        EXPECT_TRUE(names.insert(l.name).second) << "name given twice";
        const std::string ogg = MOSSBURY_SOURCE_DIR "/assets/voices/" + l.name + ".ogg";
        EXPECT_GT(engine::oggLengthMs(ogg), 300) << ogg;
        auto def = engine::art().symbol(l.symbol);
        ASSERT_TRUE(def) << "no text animation " << l.symbol;
        EXPECT_EQ(shownWords(*def, l), oneLine(l.words)) << "the art writes other words than are spoken";
        if (l.until) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const VoiceLine& n) {
                return n.symbol == l.symbol && n.frame == l.until;
            })) << "until " << l.until << " is not where the next line starts";
        }
    }
    for (const auto& name : engine::art().symbolNames()) {
        auto def = engine::art().symbol(name);
        for (const auto& c : def->children) {
            if (!writesALine(c)) continue;
            // Written while a line runs, the whole line at once (a clip's resting frame), or
            // a still symbol's words on the page that places it.
            bool spoken = std::any_of(lines.begin(), lines.end(), [&](const VoiceLine& l) {
                if (l.symbol != name) {
                    auto page = engine::art().symbol(l.symbol);
                    return def->totalFrames == 1 && oneLine(l.words).find(wordsOf(c)) != std::string::npos &&
                           std::any_of(page->children.begin(), page->children.end(),
                                       [&](const engine::ChildDef& p) { return p.symbol == def; });
                }
                return (c.from >= l.frame && c.from <= lastFrameOf(*def, l)) || wordsOf(c) == oneLine(l.words);
            });
            EXPECT_TRUE(spoken) << name << " writes \"" << wordsOf(c) << "\" (frame " << c.from << ") unspoken";
        }
    }
    // Every voice file is a line's.
    for (const auto& f : std::filesystem::directory_iterator(MOSSBURY_SOURCE_DIR "/assets/voices"))
        if (f.path().extension() == ".ogg") {
            EXPECT_TRUE(names.count(f.path().stem().string())) << f.path();
        }
}

// --- in play -------------------------------------------------------------------------------

class VoicesInPlay : public LevelFixture {
protected:
    using SC = SoundController_Mossbury;
    Voices_Mossbury& voices() { return *Mossbury::voices; }
    const VoiceLine* speaking() {
        for (const auto& l : voiceLines())
            if (l.id == voices().speaking()) return &l;
        return nullptr;
    }
    // The recording output still plays the line's asset.
    bool heard(const VoiceLine& l) {
        auto s = app.sound().sounding();
        return std::any_of(s.begin(), s.end(), [&](const auto& x) { return x.asset == "voice/" + l.name; });
    }
    double musicLoudness() {
        SC* sc = Mossbury::soundController;
        return sc->music(sc->currentMusicIndex)->channel()->volume();
    }
    // The bot plays until a voice speaks; false at the level's end.
    bool playToAVoice(int max = 30000) {
        return playUntil([&] { return speaking() || !shownLevel() || Mossbury::isLevelUp; }, max) && speaking();
    }
};

struct LevelCase {
    int level;
    const char* whole;  // a line no press of the child's cuts short
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level << ", " << c.whole; }
class LevelVoices : public VoicesInPlay, public ::testing::WithParamInterface<LevelCase> {};

// In each level: a voice starts on its line's frame, the music steps back under it, and it
// stops when its words are taken away or the game pauses; none speaks at the level's end.
TEST_P(LevelVoices, AVoiceStartsWithItsWordsAndStopsWhenTheyGo) {
    startLevel(GetParam().level);
    const std::string art = "level" + std::to_string(GetParam().level) + ".json";
    ASSERT_TRUE(playToAVoice()) << "no line was spoken in level " << GetParam().level;
    SC* sc = Mossbury::soundController;
    const double fullMusic = sc->musicVolume() * sc->music(sc->currentMusicIndex)->customVolumeMax;
    const VoiceLine* l = speaking();
    engine::Clip* text = voices().text();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->def().file.find(art), std::string::npos) << l->name << " is not in " << art;
    EXPECT_EQ(text->def().name, l->symbol);
    EXPECT_LE(text->currentFrame() - l->frame, 1) << l->name << " started late";
    EXPECT_TRUE(heard(*l));
    EXPECT_NEAR(musicLoudness(), fullMusic * Voices_Mossbury::kMusicUnderVoice, 1e-9);

    engine::Container* holder = text->parent();
    auto taken = holder->removeChild(text);  // the words taken away
    tick();
    EXPECT_EQ(voices().speaking(), -1) << l->name << " went on without its words";
    EXPECT_FALSE(heard(*l));
    EXPECT_NEAR(musicLoudness(), fullMusic, 1e-9) << "the music came back up";
    holder->addChild(std::move(taken));

    if (playToAVoice()) {
        const VoiceLine* next = speaking();
        root->pauseGame();
        tick();
        EXPECT_EQ(voices().speaking(), -1) << next->name << " spoke on under the pause";
        EXPECT_FALSE(heard(*next));
        root->unpauseGame();
    }
    playUntil([] { return Mossbury::isLevelUp; }, 60000);
    ASSERT_TRUE(Mossbury::isLevelUp) << "the level did not end";
    tick(48);
    EXPECT_EQ(voices().speaking(), -1);
}

// Left to play, a line is heard to its end, its words fully up all the while (the
// animation around them does not fade them or take them away first).
TEST_P(LevelVoices, ALineIsHeardWholeWithItsWordsUp) {
    startLevel(GetParam().level);
    ASSERT_TRUE(playUntil([&] { return (speaking() && speaking()->name == GetParam().whole) || Mossbury::isLevelUp; }, 40000) &&
                speaking())
        << GetParam().whole << " was not spoken";
    const VoiceLine* l = speaking();
    engine::WeakRef<engine::Clip> text(voices().text());
    const double lengthMs = engine::oggLengthMs(MOSSBURY_SOURCE_DIR "/assets/voices/" + l->name + ".ogg");
    const double tickMs = 1000.0 / app.stage().tickRate();
    double heardMs = 0;
    for (; voices().speaking() == l->id && heardMs < 10000; heardMs += tickMs) {
        double alpha = 1;
        for (const engine::DisplayObject* o = text.get(); o; o = o->parent()) alpha *= o->alpha;
        ASSERT_GT(alpha, 0.99) << l->name << ": its words faded " << heardMs << " ms into the voice";
        tick();
    }
    EXPECT_GT(heardMs + tickMs, lengthMs) << l->name << " was cut after " << heardMs << " of " << lengthMs << " ms";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelVoices,
                         ::testing::Values(LevelCase{1, "momSweetheart"}, LevelCase{2, "wrenThankYou"},
                                           LevelCase{3, "wrenKnowledge"}, LevelCase{4, "wrenGoodMorning"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Wren's greeting is longer than its words take to write: the words wait on their last
// frame but one until she has said them, then the animation ends (and closes its bubble).
TEST_F(VoicesInPlay, WordsWrittenFasterThanSaidWaitForTheVoice) {
    startLevel(4);
    ASSERT_TRUE(playToAVoice());
    const VoiceLine* l = speaking();
    ASSERT_EQ(l->name, "wrenGoodMorning");
    engine::WeakRef<engine::Clip> text(voices().text());
    const int last = lastFrameOf(text->def(), *l);
    int held = 0;
    for (; voices().speaking() == l->id && held < 200; ++held) {
        ASSERT_TRUE(text && text->onStage()) << "the words went before the voice";
        ASSERT_LT(text->currentFrame(), last);
        tick();
    }
    EXPECT_GT(held * 1000.0 / app.stage().tickRate(), (last - l->frame) * 1000.0 / app.stage().tickRate())
        << "the voice was not longer than the animation";
    tick(2);
    EXPECT_TRUE(!text || text->currentFrame() == last) << "the animation did not go on to its end";
}

// The tutorial page speaks its sentence as it appears; the effects toggle, the app losing
// focus and --no-voices keep it silent, as they do every effect.
TEST_F(VoicesInPlay, EffectsOffFocusLossAndNoVoicesSilenceTheVoice) {
    struct Case {
        const char* name;
        std::function<void(VoicesInPlay&)> silence;
    };
    const Case cases[] = {
        {"effects toggled off", [](VoicesInPlay& t) { t.press("soundBnEffects.s3"); }},
        {"focus lost", [](VoicesInPlay& t) { t.app.stage().deactivate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        openTutorial();
        tick(2);
        const VoiceLine* about = speaking();
        ASSERT_NE(about, nullptr) << "the tutorial page did not speak";
        EXPECT_EQ(about->symbol, "Tutorial_Mossbury");
        EXPECT_EQ(about->frame, Mossbury::currentLevel);
        c.silence(*this);
        tick();
        EXPECT_EQ(voices().speaking(), -1);
        EXPECT_FALSE(heard(*about));
    }
    TearDown();
    Voices_Mossbury::enabled = false;
    SetUp();
    openTutorial();
    tick(2);
    EXPECT_EQ(voices().speaking(), -1) << "spoke with voices off";
    Voices_Mossbury::enabled = true;
}

// A voice has a channel of its own: it speaks while every other channel is busy, and
// leaves the last free one to an effect.
TEST_F(VoicesInPlay, AVoiceNeedsNoFreeChannelAndTakesNone) {
    app.sound().setChannelLimit(0);
    openTutorial();
    tick(2);
    const VoiceLine* about = speaking();
    ASSERT_NE(about, nullptr) << "no voice while every channel was busy";
    EXPECT_TRUE(heard(*about));
    app.sound().setChannelLimit(int(app.sound().sounding().size()));  // one free, if the voice took none
    Mossbury::soundController->playSound(SC::SOUND_CLICK);
    EXPECT_TRUE(sounding(SC::SOUND_CLICK)) << "the voice took the effect's channel";
    EXPECT_EQ(voices().speaking(), about->id) << "the effect cut the voice";
}

}  // namespace
