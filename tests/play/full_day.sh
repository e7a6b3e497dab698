#!/usr/bin/env bash
# The whole day through the driver: the menu's Play, then for each of the four levels its
# tutorial page, the bot's play-through and its pop-up's Next; the win screen shows the
# day's total and the happiest rating, and Play again leads to the menu.
set -u
play=$1; src=$2
fail() { echo "FAIL: $*"; exit 1; }

level='click btnStart
tick 5
autoplay 40000
until levelUp middle 200
click levelUp.scoreBox.btnNext
tick 60'
out=$("$play" --seed 1 <<END
load
click BtnPlay
tick 30
$level
$level
$level
$level
state
show finalScore
show mySmiley
tick 30
click BtnPlayAgain
tick 60
state
END
) || fail "driver exit $?: $out"
states=$(grep '^{' <<<"$out")
[[ $(head -1 <<<"$states") == *'"screen":"win"'* ]] || fail "the day did not end on the win screen: $out"
grep -q '^finalScore .* text=18100$' <<<"$out" || fail "total: $out"
grep -q '^mySmiley frame=1 ' <<<"$out" || fail "rating: $out"
last=$(tail -1 <<<"$states")
[[ $last == *'"screen":"welcome"'* && $last == *'"totalScore":[0.0,0.0,0.0,0.0]'* && $last == *'"starCount":0'* ]] ||
  fail "Play again should lead to a fresh menu: $last"
echo "full day: ok"
