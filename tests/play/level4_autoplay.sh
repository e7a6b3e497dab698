#!/usr/bin/env bash
# Level 4 through the driver, for both ride orders: Play on the menu, the tutorial page, the
# bot's play-through to the level-up pop-up, its figures, and Next to the win screen.
set -u
play=$1; src=$2
source "$src/tests/play/lib/level_checks.sh"

for seed in 1 2; do
  out=$("$play" --seed "$seed" --level 4 <<END
$INTO_LEVEL
playto chapter 2 3000
field nextAction
autoplay 30000
$POP_UP
field totalScore4
$NEXT
END
  ) || fail "seed $seed: driver exit $?: $out"
  grep -q '^nextAction=fr_\(horse\|cycle\)$' <<<"$out" || fail "seed $seed: no first ride: $out"
  check_pop_up "$out" "seed $seed" 2200 2200
  grep -q '^totalScore4=4400$' <<<"$out" || fail "seed $seed: total: $out"
  rides+=$(grep '^nextAction=' <<<"$out")
  state=$(tail -1 <<<"$out")
  [[ $state == *'"screen":"win"'* ]] || fail "seed $seed: after Next: $state"
done
[[ $rides == *fr_horse* && $rides == *fr_cycle* ]] || fail "the two seeds should give both ride orders: $rides"
echo "level 4 autoplay: ok"
