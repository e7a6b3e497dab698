#!/usr/bin/env bash
# Level 2 through the driver: the menu's Play straight to level 2, the bot's play-through to
# the level-up pop-up for two seeds, the figures on the pop-up, and Next to level 3's page.
set -u
play=$1; src=$2
source "$src/tests/play/lib/level_checks.sh"

for seed in 1 2; do
  out=$("$play" --seed "$seed" --level 2 <<END
$INTO_LEVEL
field chapter
playto chapter colours 20000
field talkCnt
autoplay 20000
$POP_UP
field levelPop
$NEXT
END
  ) || fail "seed $seed: driver exit $?"
  grep -q '^chapter=arrival$' <<<"$out" || fail "seed $seed: the level did not start: $out"
  grep -q '^talkCnt=8$' <<<"$out" || fail "seed $seed: the colours did not start after Wren's eighth line: $out"
  check_pop_up "$out" "seed $seed" 3200 2600
  grep -q '^levelPop=true$' <<<"$out" || fail "seed $seed: no pop-up: $out"
  check_next_page "$out" "seed $seed" 3
  state=$(tail -1 <<<"$out")
  [[ $state == *'"totalScore":[0.0,5800.0,'* ]] || fail "seed $seed: total: $state"
done
echo "level 2 autoplay: ok"
