#!/usr/bin/env bash
# Level 1 through the driver: the menu, the tutorial page, the bot's play-through to the
# level-up pop-up for two seeds, the figures on the pop-up, and Next to level 2's page.
set -u
play=$1; src=$2
fail() { echo "FAIL: $*"; exit 1; }

for seed in 1 2; do
  out=$("$play" --seed "$seed" <<'END'
load
click BtnPlay
tick 30
click btnStart
tick 5
field pos1
autoplay 20000
until levelUp middle 100
show levelUp.scoreBox.levelScore
show levelUp.scoreBox.happyScore
show levelUp.scoreBox.mySmiley
field totalScore1
field levelPop
click levelUp.scoreBox.btnNext
tick 5
state
END
  ) || fail "seed $seed: driver exit $?"
  grep -q '^pos1=true$' <<<"$out" || fail "seed $seed: the level did not start: $out"
  grep -q '^levelUp.scoreBox.levelScore .* text=2300$' <<<"$out" || fail "seed $seed: level score: $out"
  grep -q '^levelUp.scoreBox.happyScore .* text=1200$' <<<"$out" || fail "seed $seed: bonus: $out"
  grep -q '^levelUp.scoreBox.mySmiley frame=1 ' <<<"$out" || fail "seed $seed: rating: $out"
  grep -q '^totalScore1=3500$' <<<"$out" || fail "seed $seed: total: $out"
  grep -q '^levelPop=true$' <<<"$out" || fail "seed $seed: no pop-up: $out"
  state=$(tail -1 <<<"$out")
  [[ $state == *'"screen":"tutorial"'* && $state == *'"currentLevel":2'* && $state == *'"music":2,'* ]] || fail "seed $seed: after Next: $state"
done
# playto stops with exit 2 when the level ends before the field shows the value.
for c in 'noSuchField true|playto: no field "noSuchField" (the level ended first)' \
         'levelPop maybe|playto: "levelPop" never showed "maybe" (last "true"; the level ended first)'; do
  err=$(printf 'load\nclick BtnPlay\ntick 30\nclick btnStart\ntick 5\nplayto %s 20000\n' "${c%%|*}" | "$play" --seed 1 2>&1 >/dev/null)
  rc=$?
  [ $rc -eq 2 ] && [[ $err == "line 6: ${c#*|}"* ]] || fail "playto ${c%%|*}: exit $rc, stderr: $err"
done
echo "level 1 autoplay: ok"
