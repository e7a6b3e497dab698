#!/usr/bin/env bash
# Level 2 through the driver: the menu's Play straight to level 2, the bot's play-through to
# the level-up pop-up for two seeds, the figures on the pop-up, and Next to level 3's page.
set -u
play=$1; src=$2
fail() { echo "FAIL: $*"; exit 1; }

for seed in 1 2; do
  out=$("$play" --seed "$seed" --level 2 <<'END'
load
click BtnPlay
tick 30
click btnStart
tick 5
field chapter
playto chapter colours 20000
field talkCnt
autoplay 20000
until levelUp middle 100
show levelUp.scoreBox.levelScore
show levelUp.scoreBox.happyScore
show levelUp.scoreBox.mySmiley
field levelPop
click levelUp.scoreBox.btnNext
tick 5
state
END
  ) || fail "seed $seed: driver exit $?"
  grep -q '^chapter=arrival$' <<<"$out" || fail "seed $seed: the level did not start: $out"
  grep -q '^talkCnt=8$' <<<"$out" || fail "seed $seed: the colours did not start after Wren's eighth line: $out"
  grep -q '^levelUp.scoreBox.levelScore .* text=3200$' <<<"$out" || fail "seed $seed: level score: $out"
  grep -q '^levelUp.scoreBox.happyScore .* text=2600$' <<<"$out" || fail "seed $seed: bonus: $out"
  grep -q '^levelUp.scoreBox.mySmiley frame=1 ' <<<"$out" || fail "seed $seed: rating: $out"
  grep -q '^levelPop=true$' <<<"$out" || fail "seed $seed: no pop-up: $out"
  state=$(tail -1 <<<"$out")
  [[ $state == *'"screen":"tutorial"'* && $state == *'"currentLevel":3'* && $state == *'"music":3,'* ]] || fail "seed $seed: after Next: $state"
  [[ $state == *'"totalScore":[0.0,5800.0,'* ]] || fail "seed $seed: total: $state"
done
echo "level 2 autoplay: ok"
