// Mood clocks, miss reactions and the loop sounds that must not outlive their mood.
#include <algorithm>

#include "levels/framework/Level_Mossbury.h"

// The first place whose condition is true, or that has none, is taken. A place without a condition
// therefore hides those after it and belongs last.
const MoodPlace* Level_Mossbury::placeOf(int who) {
    if (who < 0 || who >= int(characters.size())) return nullptr;
    for (auto& place : characters[size_t(who)].places)
        if (!place.when || *place.when) return &place;
    return nullptr;
}

// Moves the character one step along the miss, mild or idle chain. With steps A to B and B to C, a
// clip on A goes to B and stops there until the next call. A label that starts no step leaves clip
// and sounds alone.
void Level_Mossbury::moodStep(int who, bool miss) {
    const MoodPlace* place = placeOf(who);
    if (!place) return;
    if (miss && place->missSpared && *place->missSpared) return;
    const MoodChain& chain =
        miss ? place->miss : (place->mildWhen && *place->mildWhen) ? place->mild : place->idle;
    engine::Clip& c = clip(clipOf(who, *place));
    const std::string label = c.currentLabel();
    for (auto& step : chain) {
        if (step.from != label) continue;
        c.gotoAndStop(step.to);
        for (auto& key : step.effects) playEffects(key);
        return;
    }
}

void Level_Mossbury::moodClock(int who) {
    if (who < 0 || who >= int(characters.size())) return;
    int& count = waitTime(who);
    // Tested before counting: with a period of 3 and a count of 0, the fourth call makes the first
    // step and leaves the count at 1, so later steps come every third call.
    if (count >= characters[size_t(who)].period) {
        moodStep(who, false);
        count = 0;
    }
    ++count;
}

void Level_Mossbury::missReaction() {
    // Only characters with moods feel a miss (a teacher does not).
    std::vector<int> moody;
    for (int who = 0; who < int(characters.size()); ++who)
        if (characters[size_t(who)].hasMoodClock()) moody.push_back(who);
    bool allWaiting = !moody.empty();
    for (int who : moody) allWaiting = allWaiting && waiting(who);
    // The bar drops two frames, but not below 1: from 5 to 3, from 2 to 1. It is spared only when
    // there are moody characters and all of them are waiting; with none, it still drops.
    if (!allWaiting) {
        engine::Clip& bar = clip("gameBar");
        bar.gotoAndStop(std::max(1, bar.currentFrame() - 2));
    }
    const std::vector<int>& order = missOrder.empty() ? moody : missOrder;
    for (int who : order)
        if (!waiting(who)) moodStep(who, true);
}

// Stops each loop whose labels do not include the clip's present one. A stop by key goes through
// playEffects and so does nothing after the level's end; a stop by sound id still works then.
void Level_Mossbury::loopSoundHygiene() {
    for (int who = 0; who < int(characters.size()); ++who) {
        const MoodPlace* place = placeOf(who);
        if (!place || place->loops.empty()) continue;
        const std::string label = clip(clipOf(who, *place)).currentLabel();
        for (auto& loop : place->loops) {
            if (std::find(loop.labels.begin(), loop.labels.end(), label) != loop.labels.end())
                continue;
            if (!loop.stopKey.empty()) playEffects(loop.stopKey);
            else stopSound(loop.sound);
        }
    }
}
