#!/usr/bin/env bash
# Start-up: `mossbury --frames 1` against an empty SDL2 window that presents one frame, both
# on the same X display, taking turns: the time from the process's start to its first
# presented frame, and the whole process; prints the medians and their ratios.
# Usage: startup.sh BIN_DIR [RUNS]. Needs a display (run under xvfb-run).
set -u
bin=$1; runs=${2:-9}
for p in "$bin/mossbury" "$bin/startup_empty_window"; do
  [ -x "$p" ] || { echo "start-up: not measured: $p is not built"; exit 1; }
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}  # the game opens its sound device as it would on a phone

ms_of() {  # runs the command once; prints its wall time and the time to its first present, in us
  local t0 t1 first
  t0=$(date +%s%N)
  MOSSBURY_FRAME_REPORT="$tmp/report" "$@" >/dev/null 2>"$tmp/err" ||
    { echo "start-up: $* failed: $(head -c 300 "$tmp/err")" >&2; return 1; }
  t1=$(date +%s%N)
  first=$(awk '{print $8}' "$tmp/report")
  echo $(( (t1 - t0) / 1000 )) $(( (first - t0) / 1000 ))
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
# One run each first: the files are then in the page cache for both alike.
ms_of "$bin/startup_empty_window" >/dev/null && ms_of "$bin/mossbury" --frames 1 >/dev/null || exit 1
: > "$tmp/empty"; : > "$tmp/game"
for ((i = 0; i < runs; i++)); do
  ms_of "$bin/startup_empty_window" >> "$tmp/empty" || exit 1
  ms_of "$bin/mossbury" --frames 1 >> "$tmp/game" || exit 1
done
echo "start-up: the game's window drew with $(awk '{print $12}' "$tmp/report") (MOSSBURY_RENDERER=gl|software forces one)"
for what in whole first; do
  col=1; [ $what = first ] && col=2
  empty=$(awk -v c=$col '{print $c}' "$tmp/empty" | median); game=$(awk -v c=$col '{print $c}' "$tmp/game" | median)
  awk -v e="$empty" -v g="$game" -v n="$runs" -v w=$what 'BEGIN {
    r = g / e; goal = (w == "first") ? 1.5 : 2
    printf "start-up, %s: mossbury %.1f ms, empty SDL window %.1f ms (medians of %d): %.2fx (goal <= %gx): %s\n",
           (w == "first") ? "process start to the first presented frame" : "the whole process (--frames 1)",
           g / 1000, e / 1000, n, r, goal, (r <= goal ? "met" : "NOT met")
  }'
done
