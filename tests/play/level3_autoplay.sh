#!/usr/bin/env bash
# Level 3 through the driver: the tutorial page, the bot's play-through to the level-up
# pop-up for two seeds, the figures on the pop-up, the chapter stops on the way, and Next
# to level 4's page.
set -u
play=$1; src=$2
fail() { echo "FAIL: $*"; exit 1; }

for seed in 1 2; do
  out=$("$play" --seed "$seed" --level 3 <<'END'
load
click BtnPlay
tick 30
click btnStart
tick 5
playto chapter fruit 20000
playto chapter bread 20000
playto chapter meal 20000
playto chapter towel 20000
autoplay 20000
until levelUp middle 100
show levelUp.scoreBox.levelScore
show levelUp.scoreBox.happyScore
show levelUp.scoreBox.mySmiley
field totalScore3
field talkCnt
field talkCnt1
click levelUp.scoreBox.btnNext
tick 5
state
END
  ) || fail "seed $seed: driver exit $?: $out"
  grep -q '^levelUp.scoreBox.levelScore .* text=2200$' <<<"$out" || fail "seed $seed: level score: $out"
  grep -q '^levelUp.scoreBox.happyScore .* text=2200$' <<<"$out" || fail "seed $seed: bonus: $out"
  grep -q '^levelUp.scoreBox.mySmiley frame=1 ' <<<"$out" || fail "seed $seed: rating: $out"
  grep -q '^totalScore3=4400$' <<<"$out" || fail "seed $seed: total: $out"
  grep -q '^talkCnt=11$' <<<"$out" || fail "seed $seed: Wren's lines: $out"
  grep -q '^talkCnt1=6$' <<<"$out" || fail "seed $seed: Tilly's lines: $out"
  state=$(tail -1 <<<"$out")
  [[ $state == *'"screen":"tutorial"'* && $state == *'"currentLevel":4'* && $state == *'"music":4,'* ]] || fail "seed $seed: after Next: $state"
done
echo "level 3 autoplay: ok"
