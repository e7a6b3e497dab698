#!/usr/bin/env bash
# The driver's contract on an art symbol: output lines, exit codes, error lines.
set -u
play=$1; src=$2
art=(--art "$src/art/palette.json" --art "$src/art/samples/demo.json" --symbol Demo)
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# show: frame advances one a tick from frame 1; a screenshot is a real PNG.
out=$(printf 'tick 3\nshow Demo\nscreenshot %s/a.png\n' "$tmp" | "$play" "${art[@]}") || fail "script exit $?"
[[ $out =~ ^Demo\ frame=4\ label=[^\ ]*\ visible=1\ x=0\ y=0\ alpha=1$ ]] || fail "show printed: $out"
[ "$(head -c 8 "$tmp/a.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "screenshot is not a PNG"

# Errors: exit 2 and "line N: message" on stderr, output up to the failing line kept.
check_error() {  # script, expected line number, message fragment
  local err rc
  err=$(printf "$1" | "$play" "${art[@]}" 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for: ${1:0:80}"
  [[ $err == "line $2: "*"$3"* ]] || fail "stderr '${err:0:300}' for: ${1:0:80}"
}
check_error 'tick\nfly away\n' 2 'unknown command'
check_error '# comment\n\nclick nothing.here\n' 3 'names nothing'
check_error 'until Demo no-such-label 5\n' 1 'not reached after 5 ticks'
check_error 'tick -4\n' 1 'not a count'
check_error 'press @10\n' 1 'bad point'
# Every number and target is the whole token, in range.
check_error 'tick 99999999999999999999\n' 1 'not a count: "99999999999999999999" (a whole number from 0 to 10000000)'
check_error 'tick 2\nuntil Demo x 99999999999999999999\n' 2 'not a count'
check_error 'autoplay 4294967297\n' 1 'not a count: "4294967297"'
check_error 'autoplay 3000000000\n' 1 'not a count'
check_error 'tick 5\0junk\n' 1 'not a count: "5\x00junk"'
check_error 'tick +5\n' 1 'not a count'
check_error 'press @1,2,3\n' 1 'bad point "@1,2,3"'
check_error 'press @nan,1\n' 1 'bad point'
check_error 'press @1e999,1\n' 1 'bad point'
check_error 'click Demo.\n' 1 'bad path "Demo."'
check_error 'show a..b\n' 1 'bad path'
check_error 'bot\n' 1 'bot: wrong number of arguments'
check_error 'bot 50\n' 1 'bot needs the game'
check_error "tick $(printf '%*s' 10000 '' | tr ' ' 7)\\n" 1 'longer than 4096 characters: "tick 77777777777777777777777777777777777..."'
err=$(printf "fly%s\n" "$(printf '%*s' 3000 '' | tr ' ' x)" | "$play" "${art[@]}" 2>&1 >/dev/null)
[ ${#err} -lt 200 ] || fail "a long unknown command is echoed whole (${#err} characters)"

# A bad option or a missing symbol is refused before any script runs.
"$play" --tick-rate 0 "${art[@]}" </dev/null 2>/dev/null; [ $? -eq 2 ] || fail "bad option accepted"
"$play" --art "$src/art/palette.json" --symbol Nope </dev/null 2>"$tmp/e"; [ $? -eq 2 ] || fail "missing symbol accepted"
grep -q 'Nope' "$tmp/e" || fail "missing symbol not named"
echo "driver contract: ok"
