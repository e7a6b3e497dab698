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
  [ $rc -eq 2 ] || fail "exit $rc for: $1"
  [[ $err == "line $2: "*"$3"* ]] || fail "stderr '$err' for: $1"
}
check_error 'tick\nfly away\n' 2 'unknown command'
check_error '# comment\n\nclick nothing.here\n' 3 'names nothing'
check_error 'until Demo no-such-label 5\n' 1 'not reached after 5 ticks'
check_error 'tick -4\n' 1 'not a count'
check_error 'press @10\n' 1 'bad point'

# A bad option or a missing symbol is refused before any script runs.
"$play" --tick-rate 0 "${art[@]}" </dev/null 2>/dev/null; [ $? -eq 2 ] || fail "bad option accepted"
"$play" --art "$src/art/palette.json" --symbol Nope </dev/null 2>"$tmp/e"; [ $? -eq 2 ] || fail "missing symbol accepted"
grep -q 'Nope' "$tmp/e" || fail "missing symbol not named"
echo "driver contract: ok"
