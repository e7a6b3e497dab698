#!/usr/bin/env bash
# The spoken lines through the driver: each level's tutorial page and its first line show
# their voice (ids from 200) in `sounding`, none sounds once the level is played to its end,
# and --no-voices keeps every voice silent; the menu's pages with words speak until they go.
set -u
play=$1
fail() { echo "FAIL: $*"; exit 1; }
voices() { grep -o '"id":2[0-9][0-9]' <<<"$1" | cut -d: -f2 | tr '\n' ' '; }

run() {  # LEVEL FIRST_LINE|- [options] -> the states: tutorial, first line, after the end
  local level=$1 to="playto voice $2 5000"; shift 2
  [ "$to" = "playto voice - 5000" ] && to="tick 12"
  "$play" --seed 1 --level "$level" "$@" <<END
load
click BtnPlay
tick 3
state
tick 60
click btnStart
$to
state
autoplay 60000
tick 48
state
END
}

# level, its first line
for row in "1 200" "2 210" "3 230" "4 250"; do
  read -r level first <<<"$row"
  out=$(run "$level" "$first") || fail "level $level: driver exit $?: $out"
  mapfile -t s < <(grep '^{' <<<"$out")
  [ "${#s[@]}" = 3 ] || fail "level $level: ${#s[@]} states: $out"
  [ "$(voices "${s[0]}")" = "$((259 + level)) " ] || fail "level $level: the tutorial page says: $(voices "${s[0]}")"
  [ "$(voices "${s[1]}")" = "$first " ] || fail "level $level: its first line: ${s[1]}"
  [ -z "$(voices "${s[2]}")" ] || fail "level $level: still speaking at the end: ${s[2]}"
  out=$(run "$level" - --no-voices) || fail "level $level --no-voices: driver exit $?: $out"
  [ -z "$(voices "$out")" ] || fail "level $level: spoke with --no-voices: $(voices "$out")"
done
# what opens the page, its line, what closes it
for row in "click BtnInstruction|266|click BtnBack" "click BtnCredit|267|click BtnBack" "back|268|click btnNo"; do
  IFS='|' read -r open id close <<<"$row"
  out=$("$play" --seed 1 <<END
load
tick 3
$open
tick 20
state
$close
tick 5
state
END
  ) || fail "$open: driver exit $?: $out"
  mapfile -t s < <(grep '^{' <<<"$out")
  [ "$(voices "${s[0]}")" = "$id " ] || fail "$open: the page says: $(voices "${s[0]}")"
  [ -z "$(voices "${s[1]}")" ] || fail "$open: still speaking after $close: ${s[1]}"
done
echo "voices: ok"
