#!/usr/bin/env bash
# Level 4 through the driver, for both ride orders: Play on the menu, the tutorial page, the
# bot's play-through to the level-up pop-up, its figures, and Next to the win screen.
set -u
play=$1; src=$2
fail() { echo "FAIL: $*"; exit 1; }

for seed in 1 2; do
  out=$("$play" --seed "$seed" --level 4 <<'END'
load
click BtnPlay
tick 30
click btnStart
tick 5
playto chapter 2 3000
field nextAction
autoplay 30000
until levelUp middle 100
show levelUp.scoreBox.levelScore
show levelUp.scoreBox.happyScore
show levelUp.scoreBox.mySmiley
field totalScore4
click levelUp.scoreBox.btnNext
tick 5
state
END
  ) || fail "seed $seed: driver exit $?: $out"
  grep -q '^nextAction=fr_\(horse\|cycle\)$' <<<"$out" || fail "seed $seed: no first ride: $out"
  grep -q '^levelUp.scoreBox.levelScore .* text=2200$' <<<"$out" || fail "seed $seed: level score: $out"
  grep -q '^levelUp.scoreBox.happyScore .* text=2200$' <<<"$out" || fail "seed $seed: bonus: $out"
  grep -q '^levelUp.scoreBox.mySmiley frame=1 ' <<<"$out" || fail "seed $seed: rating: $out"
  grep -q '^totalScore4=4400$' <<<"$out" || fail "seed $seed: total: $out"
  rides+=$(grep '^nextAction=' <<<"$out")
  state=$(tail -1 <<<"$out")
  [[ $state == *'"screen":"win"'* ]] || fail "seed $seed: after Next: $state"
done
[[ $rides == *fr_horse* && $rides == *fr_cycle* ]] || fail "the two seeds should give both ride orders: $rides"
echo "level 4 autoplay: ok"
