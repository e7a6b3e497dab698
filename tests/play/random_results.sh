#!/usr/bin/env bash
# Random play reaches the result screens: with the level's bot playing now and then it wins
# the game, and on a short clock it loses levels, so both screens and their way back to the
# menu are played under the invariants.
set -u
play=$1
fail() { echo "FAIL: $*"; exit 1; }
export LSAN_OPTIONS="suppressions=$2/tools/lsan.supp:print_suppressions=0"
won=$("$play" --seed 1 --monkey 10000 2>&1) || fail "random play: $won"
[[ $won =~ the\ win\ screen\ reached\ [1-9] ]] || fail "no win in 10000 events: $won"
lost=$("$play" --seed 1 --monkey 8000 --timed --clock 20 2>&1) || fail "timed random play: $lost"
[[ $lost =~ the\ lose\ screen\ [1-9] ]] || fail "no loss in 8000 events on a 20 s clock: $lost"
echo "random results: ok"
