#!/usr/bin/env bash
# Level 1 through the driver: the menu, the tutorial page, the bot's play-through to the
# level-up pop-up for two seeds, the figures on the pop-up, and Next to level 2's page.
set -u
play=$1; src=$2
source "$src/tests/play/lib/level_checks.sh"

for seed in 1 2; do
  out=$("$play" --seed "$seed" <<END
$INTO_LEVEL
field pos1
autoplay 20000
$POP_UP
field totalScore1
field levelPop
$NEXT
END
  ) || fail "seed $seed: driver exit $?"
  grep -q '^pos1=true$' <<<"$out" || fail "seed $seed: the level did not start: $out"
  check_pop_up "$out" "seed $seed" 2300 1200
  grep -q '^totalScore1=3500$' <<<"$out" || fail "seed $seed: total: $out"
  grep -q '^levelPop=true$' <<<"$out" || fail "seed $seed: no pop-up: $out"
  check_next_page "$out" "seed $seed" 2
done
# playto stops with exit 2 when the level ends before the field shows the value.
for c in 'noSuchField true|playto: no field "noSuchField" (the level ended first)' \
         'levelPop maybe|playto: "levelPop" never showed "maybe" (last "true"; the level ended first)'; do
  err=$(printf 'load\nclick BtnPlay\ntick 30\nclick btnStart\ntick 5\nplayto %s 20000\n' "${c%%|*}" | "$play" --seed 1 2>&1 >/dev/null)
  rc=$?
  [ $rc -eq 2 ] && [[ $err == "line 6: ${c#*|}"* ]] || fail "playto ${c%%|*}: exit $rc, stderr: $err"
done
echo "level 1 autoplay: ok"
