// Score, the happiness bar's rises and the time display.
#include <algorithm>
#include <cstdio>

#include "levels/framework/Level_Mossbury.h"

void Level_Mossbury::scoreAct(int channel) {
    gameScore += 100;
    if (channel >= barChannels()) return;
    BarChannel& b = barOf(channel);
    b.happy = true;
    b.filling = true;
}

// A rise ends one length after the act that started it: a second act while it runs only
// scores, it does not restart the length.
void Level_Mossbury::countDown(int channel) {
    if (channel >= barChannels()) return;
    BarChannel& b = barOf(channel);
    if (!b.filling) return;
    if (++b.length < params.barRiseLength) return;
    b.length = 0;
    b.filling = false;
    b.happy = false;
}

// The step counter keeps its value between rises, so a rise moves the bar by one frame
// more or less depending on where the last one left it.
void Level_Mossbury::barStep(int channel) {
    BarChannel& b = barOf(channel);
    if (!b.happy) return;
    if (params.barStepPeriod > 0 && b.count % params.barStepPeriod != 0) {
        ++b.count;
        return;
    }
    b.count = 1;
    engine::Clip& gameBar = clip("gameBar");
    if (gameBar.currentFrame() < gameBar.totalFrames()) gameBar.gotoAndStop(gameBar.currentFrame() + 1);
}

void Level_Mossbury::barDuties() {
    int channels = barChannels();
    for (int ch = 0; ch < channels; ++ch) countDown(ch);
    for (int ch = 0; ch < channels; ++ch) barStep(ch);
}

void Level_Mossbury::getGameTime(int lTime) {
    if (lTime < 0) lTime = 0;
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d:%02d", lTime / 60, lTime % 60);
    text("txtTime").setText(shown);
}
