// Wren in front of the class: her lines, her talking head, and what each line leads to.
#include "levels/level2/Step2_Mossbury.h"

// A line: she talks, her speech bubble opens on the line's frame, and its words and her
// talking loop play from their frame 2.
void Step2_Mossbury::say(const std::string& line, const std::string& textChild) {
    clip("wren1").gotoAndStop("talkAnim");
    clip("bubble4.hint").gotoAndStop(line);
    clip("bubble4").gotoAndPlay(2);
    clip("bubble4.hint." + textChild).gotoAndPlay(2);  // the words on the line's own frame
    clip("wren1.wren11").gotoAndPlay(2);
}

// The words have ended: she finishes her sentence, and the bubble stays until she has.
void Step2_Mossbury::dialogueDone1() {
    clip("wren1").gotoAndStop("talkAnim");
    clip("wren1.wren11").gotoAndPlay("endTalk");
}

void Step2_Mossbury::dialogueDone() {
    dialogueDone1();
    clip("bubble4").gotoAndStop(1);
}

void Step2_Mossbury::talkDone() {
    ++talkCnt;
    clip("bubble4").gotoAndStop(1);
    clip("wren1").gotoAndStop("normal1");
    clip("baby1").gotoAndStop("normal");
    if (talkCnt < int(afterLine_.size()) && afterLine_[size_t(talkCnt)]) afterLine_[size_t(talkCnt)]();
}

// Wren asks what Tilly was given; her answer (the animation) follows the question.
void Step2_Mossbury::wrenAsk() {
    hint(1);
    obj("basket1").visible = false;
    removeDragObject();
    updateScoreBar();
    hideBubble(3);
    waiting(kTilly) = true;
    say("fr_ask", "d1");
}

void Step2_Mossbury::wrenAsk1() {
    hint(1);
    obj("basket1").visible = false;
    removeDragObject();
    updateScoreBar();
    hideBubble(0);
    startWaiting(0);
    say("fr_ask1", "d1");
}

void Step2_Mossbury::fillWrenScript() {
    auto lessonTask = [this](const char* task) {
        return [this, task] {
            endWaiting(0);
            flag = true;
            announce(task, 3);
        };
    };
    auto answer = [this] {
        startWaiting(0);
        flag = false;
        clip("baby1").gotoAndStop(animToPlay);
        animToPlay.clear();
    };
    afterLine_.assign(17, {});
    afterLine_[1] = [this] {  // welcome: the prayer may start
        endWaiting(0);
        hint(12);
        sensitive("hitBaby", true);
        clip("bubble4").gotoAndStop(1);
    };
    afterLine_[2] = lessonTask("wantBasket");
    afterLine_[3] = lessonTask("fr_apple");
    for (int i : {4, 5, 6, 7, 10, 11, 13, 14}) afterLine_[size_t(i)] = answer;
    afterLine_[8] = [this] {  // good: the baskets go
        startWaiting(0);
        flag = false;
        obj("basket1").visible = false;
        clip("baby1").gotoAndStop("disAppear");
    };
    afterLine_[9] = lessonTask("wantPaper");
    afterLine_[12] = [this] {  // manners: the green may be taken back
        sensitive("hitGreen", true);
        hint(20);
    };
    afterLine_[15] = [this] {  // excellent: the paper goes
        clip("baby1").gotoAndStop("disAppear1");
        clip("girl1").gotoAndStop("normal");
        obj("doll").visible = true;
        obj("basket1").visible = false;
        clip("boy1").gotoAndStop("normal");
    };
    afterLine_[16] = [this] {  // the poem
        announce("fr_poem", 3);
        waiting(kTilly) = flag = waiting(kBoy) = true;
        loopCnt = 0;
    };
}
