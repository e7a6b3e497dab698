#!/usr/bin/env bash
# Level 3 through the driver: the tutorial page, the bot's play-through to the level-up
# pop-up for two seeds, the figures on the pop-up, the chapter stops on the way, and Next
# to level 4's page.
set -u
play=$1; src=$2
source "$src/tests/play/lib/level_checks.sh"

for seed in 1 2; do
  out=$("$play" --seed "$seed" --level 3 <<END
$INTO_LEVEL
playto chapter fruit 20000
playto chapter bread 20000
playto chapter meal 20000
playto chapter towel 20000
autoplay 20000
$POP_UP
field totalScore3
field talkCnt
field talkCnt1
$NEXT
END
  ) || fail "seed $seed: driver exit $?: $out"
  check_pop_up "$out" "seed $seed" 2200 2200
  grep -q '^totalScore3=4400$' <<<"$out" || fail "seed $seed: total: $out"
  grep -q '^talkCnt=11$' <<<"$out" || fail "seed $seed: Wren's lines: $out"
  grep -q '^talkCnt1=6$' <<<"$out" || fail "seed $seed: Tilly's lines: $out"
  check_next_page "$out" "seed $seed" 4
done
echo "level 3 autoplay: ok"
