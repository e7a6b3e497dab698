// Wishes wait for their bubble: a pending announcement counts only while the bubble is
// back on its frame 1, so a second wish never replaces the picture of the first.
#include "levels/framework/Level_Mossbury.h"

void Level_Mossbury::bubbleCountdowns() {
    for (size_t i = 0; i < wishChannels.size(); ++i) {
        WishChannel& ch = wishChannels[i];
        if (!ch.show) continue;
        engine::Clip& bubble = clip(ch.bubble);
        if (bubble.currentFrame() != 1) continue;
        if (++ch.count < ch.delay) continue;
        clip(ch.bubble + ".hint").gotoAndStop(ch.action);
        bubble.gotoAndPlay(2);
        ch.show = false;
        ch.count = 0;
        if (ch.onShown) ch.onShown();
    }
}
