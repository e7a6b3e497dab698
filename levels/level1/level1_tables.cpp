// Level 1's values and tables: what the shared machinery reads every tick and every press.
#include "audio/SoundController_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"

using SC = SoundController_Mossbury;

LevelParams Step1_Mossbury::values() {
    // Designated initialisers must follow the order in which LevelParams declares its members; a
    // member left out keeps its default.
    return {.level = 1, .levelTime = 120, .handFollows = false, .barStepPeriod = 8,
            .barRiseLength = 34, .barChannels = 1, .resultInRoot = false};
}

namespace {

// Her loop sounds stop as soon as she shows none of the labels that go with them.
std::vector<LoopSound> loops(std::vector<std::string> crying, std::vector<std::string> sobbing,
                             std::vector<std::string> watching, std::vector<std::string> tense) {
    // Crying and sobbing are stopped through the named effects stopCry and stopSob and carry -1 in
    // place of a sound, while watching and tense give the sound number directly.
    return {{std::move(crying), "stopCry", -1},
            {std::move(sobbing), "stopSob", -1},
            {std::move(watching), "", SC::SOUND_WATCH},
            {std::move(tense), "", SC::SOUND_TENSED}};
}

}  // namespace

// The rows keep the addresses of this object's pos flags, and their lambdas capture this. They
// serve only this object where it stands: a copied or moved level would still read and act on the
// old one.
void Step1_Mossbury::fillTables() {
    opening = {{10, [this] { decideFirstAction(); }}};
    wishChannels = {{"bubble", 8, [this] { actAppropriate(); }, {}}};

    // Each mood row gives the label shown now, the label to go to and the effects to play. In the
    // first list she goes from normal to watch, tense and sobbing, then swings between tense and
    // sobbing. The second list skips watch, going from normal straight to tense, and has no row
    // that leads out of sobbing.
    MoodPlace atDoor{&pos1, "baby",
                     {{"normal", "watch", {"watch"}},
                      {"watch", "tense", {"tense"}},
                      {"tense", "sobbing", {"sob"}},
                      {"sobbing", "tense", {"stopSob", "tense"}},
                      {"crying", "sobbing", {"stopCry", "sob"}}},
                     {}, nullptr,
                     {{"normal", "tense", {"tense"}},
                      {"watch", "tense", {"tense"}},
                      {"tense", "sobbing", {"sob"}}},
                     nullptr,
                     loops({"crying"}, {"sobbing"}, {"watch"}, {"tense"})};
    // Each row keeps the number at the end of its label, so a mood step does not undo what she
    // wears: normal3, shown by putOnDress, leads to sobbing3 and not to sobbing2. A new label
    // needs its rows within its own number, and its loop sounds need it in the lists at the end.
    MoodPlace standing{&pos2, "baby1",
                       {{"normal", "tense", {"tense"}},
                        {"normal1", "watch1", {"watch"}},
                        {"watch1", "tense1", {"tense"}},
                        {"tense1", "sobbing1", {"sob"}},
                        {"sobbing1", "tense1", {"stopSob", "tense"}},
                        {"crying1", "sobbing1", {"stopCry", "sob"}},
                        {"normal2", "sobbing2", {"sob"}},
                        {"normal3", "sobbing3", {"sob"}},
                        {"normal4", "watch4", {"watch"}},
                        {"watch4", "tense4", {"tense"}},
                        {"tense4", "sobbing4", {"sob"}},
                        {"sobbing4", "tense4", {"stopSob", "tense"}},
                        {"crying4", "sobbing4", {"stopCry", "sob"}}},
                       {}, nullptr,
                       {{"normal", "tense", {"tense"}},
                        {"normal1", "tense1", {"tense"}},
                        {"watch1", "tense1", {"tense"}},
                        {"tense1", "sobbing1", {"sob"}},
                        {"normal2", "sobbing2", {"sob"}},
                        {"normal3", "sobbing3", {"sob"}},
                        {"normal4", "tense4", {"tense"}},
                        {"watch4", "tense4", {"tense"}},
                        {"tense4", "sobbing4", {"sob"}}},
                       nullptr,
                       loops({"crying1", "crying4"}, {"sobbing1", "sobbing2", "sobbing3", "sobbing4"},
                             {"watch1", "watch4"}, {"tense1", "tense4"})};
    // Only the car's normal label has a mood step. While it shows carAnim or yesAnim no row
    // matches, so the table offers no step that would cut those animations short.
    MoodPlace riding{&pos3, "car",
                     {{"normal", "tense", {"tense"}}},
                     {}, nullptr,
                     {{"normal", "tense", {"tense"}}},
                     nullptr,
                     {{{"tense"}, "", SC::SOUND_TENSED}}};
    // The labels without a number go straight to sobbing, and only the numbered ones pass through
    // watch and tense. The step from crying lists sob alone; the cry is ended by the loop entry,
    // because sobbing is not among its crying labels.
    MoodPlace inChair{&pos4, "baby2",
                      {{"normal", "sobbing", {"sob"}},
                       {"crying", "sobbing", {"sob"}},
                       {"normal1", "watch1", {"watch"}},
                       {"watch1", "tense1", {"tense"}},
                       {"tense1", "sobbing1", {"sob"}},
                       {"sobbing1", "tense1", {"stopSob", "tense"}},
                       {"crying1", "sobbing1", {"stopCry", "sob"}}},
                      {}, nullptr,
                      {{"normal", "sobbing", {"sob"}},
                       {"normal1", "tense1", {"tense"}},
                       {"watch1", "tense1", {"tense"}},
                       {"tense1", "sobbing1", {"sob"}}},
                      nullptr,
                      loops({"crying", "crying1"}, {"sobbing", "sobbing1"}, {"watch1"}, {"tense1"})};
    // All four places belong to one character. Their flags are meant to exclude each other, as
    // babyAtOnePlaceAtMost checks, so at most one place applies at a time.
    characters = {{80, {atDoor, standing, riding, inChair}}};

    // Mood rows, frame scripts and playEffects refer to these entries by string, so the compiler
    // will not notice a renamed key. Stopping a sound is an entry of its own, which lets a mood
    // row stop one loop and start another, as in stopSob followed by tense.
    effects = {
        {"sob", playOf(SC::SOUND_SOB)},           {"stopSob", stopOf(SC::SOUND_SOB)},
        {"watch", playOf(SC::SOUND_WATCH)},       {"click", playOf(SC::SOUND_CLICK)},
        {"laugh", playOf(SC::SOUND_LAUGH)},       {"stopLaugh", stopOf(SC::SOUND_LAUGH)},
        {"tense", playOf(SC::SOUND_TENSED)},      {"cry", playOf(SC::SOUND_CRY)},
        {"drop", playOf(SC::SOUND_DROP)},         {"stopCry", stopOf(SC::SOUND_CRY)},
        {"clap", playOf(SC::SOUND_CLAP)},         {"doorOpen", playOf(SC::SOUND_DOOROPEN)},
        {"doorOpen1", playOf(SC::SOUND_DOOROPEN)}, {"doorClose", playOf(SC::SOUND_DOORCLOSE)},
        {"bath", playOf(SC::SOUND_BATH)},         {"walk", playOf(SC::SOUND_WALK)},
        {"car", playOf(SC::SOUND_CAR)},           {"yes", playOf(SC::SOUND_OK)},
        {"eat", playOf(SC::SOUND_EAT)},           {"juice", playOf(SC::SOUND_JUICE)},
        {"milk", playOf(SC::SOUND_MILK)},         {"shout", playOf(SC::SOUND_SHOUT)},
        {"type", nothing()},
    };

    // A plate with nothing left on it gives nothing: its last frame is empty (and the apple's
    // next one is the dipping animation).
    auto hasItems = [this](const char* plate) { return [this, plate] { return clip(plate).currentFrame() < 3; }; };
    // The last member is an optional condition, asked when it is needed and not stored, so it
    // follows the clip's current frame. The dress passes only on frame 1; a plate passes on frames
    // 1 and 2 and refuses from 3 on.
    props = {
        {"powder", false, {}},
        {"dress", false, [this] { return clip("dress").currentFrame() == 1; }},
        {"socks", false, {}},
        {"shoes", false, {}},
        {"calender", false, {}},
        {"bag", false, {}},
        {"bib", false, {}},
        {"dress1", false, {}},
        {"eggs", true, hasItems("eggs")},
        {"apple", true, hasItems("apple")},
        {"jug", false, {}},
        // The closed bottle is a tap while its lid is wished open, a pick otherwise.
        {"bottle", false,
         [this] {
             int f = clip("bottle").currentFrame();
             // Frame 4 passes whatever the wish is. Frame 1 passes only while openLid is not
             // ready, and other frames, such as 2 and 3, are refused.
             return f == 4 || (f == 1 && !wishReady("openLid"));
         }},
    };
    heldObjects = {{"Dbaby", "", 0},
                   {"Ddress1", "removeTowel", 0},
                   {"Dapple", "wantApple", 0},
                   {"Dbib", "removeBip", 0}};
    snapBacks = {{"Deggs", 2, 0, 328.6, 475},
                 {"Deggs", 3, 0, 362, 492},
                 {"Dapple", 2, 0, 234, 496},
                 {"Dapple", 3, 0, 244, 478}};
    // The six p names must match the hotspots in kRubSpots, which are switched by the same
    // strings.
    hitAreas = {"hitBath", "hitDress1", "hitCar", "hitChair", "hitBib", "hitBaby1", "hitLid",
                "p11", "p22", "p33", "p44", "p55", "p66"};
    celebrations = {{40,
                     {{"baby2", "clap", [this] { breakfastClapDone(); }},
                      {"baby1", "endLaugh", [this] { endOfLevel(); }}}}};
}

void Step1_Mossbury::addInvariants() {
    invariants.push_back({"babyAtOnePlaceAtMost", [this]() -> std::string {
        // Each true flag adds 1. A sum of 0 is allowed, since she is at no place while she is
        // carried; with pos2 and pos3 both set the sum is 2 and the message names that number.
        int places = pos1 + pos2 + pos3 + pos4;
        return places > 1 ? "the baby is at " + std::to_string(places) + " places at once" : "";
    }});
}

// Fields are published by address, so whoever reads them sees the current value, and the pointers
// are good only as long as this level exists.
void Step1_Mossbury::exposeLevelFields() {
    exposeField("pos1", &pos1);
    exposeField("pos2", &pos2);
    exposeField("pos3", &pos3);
    exposeField("pos4", &pos4);
    exposeField("isBath", &isBath);
    exposeField("rubCnt1", &rubCnt1);
    exposeField("rubCnt2", &rubCnt2);
    exposeField("rubCnt3", &rubCnt3);
    exposeField("rubCnt4", &rubCnt4);
    exposeField("rubCnt5", &rubCnt5);
    exposeField("rubCnt6", &rubCnt6);
    exposeField("actArr", &actArr);
}
