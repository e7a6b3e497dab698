#!/usr/bin/env bash
# The window on the menu: CPU of the whole process over 10 s, frames presented against ticks
# and pictures of still groups made over that span, and peak memory, each the median of RUNS
# runs; memory against an empty SDL window; then CPU on level 1's pause screen. Usage: window.sh BIN_DIR [RUNS]. Needs a display (run under xvfb-run).
set -u
bin=$1; runs=${2:-3}
settle=4 span=10  # seconds: the preloader and the menu's entrance, then the measured span
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system, in clock ticks
hz=$(getconf CLK_TCK)

for ((i = 0; i < runs; i++)); do
  MOSSBURY_FRAME_REPORT="$tmp/report" "$bin/mossbury" --start >/dev/null 2>"$tmp/err" &
  pid=$!
  sleep $settle
  kill -0 $pid 2>/dev/null || { echo "window: mossbury ended early: $(head -c 300 "$tmp/err")"; exit 1; }
  # The counts come from the game's report, asked for (SIGUSR1) as the span starts and ends.
  c0=$(cpu_ticks $pid); t0=$(date +%s%N)
  kill -USR1 $pid; sleep 0.2; cp "$tmp/report" "$tmp/from"
  sleep $((span - 1)).8
  c1=$(cpu_ticks $pid); t1=$(date +%s%N)
  kill -USR1 $pid; sleep 0.2; cp "$tmp/report" "$tmp/to"
  awk '/VmHWM/ {print $2}' "/proc/$pid/status" >> "$tmp/rss"
  kill -TERM $pid; wait $pid
  awk -v c=$((c1 - c0)) -v hz=$hz -v t=$((t1 - t0)) 'BEGIN {print 100 * c / hz / (t / 1e9)}' >> "$tmp/cpu"
  # ticks, presented and group pictures made over the span
  paste "$tmp/from" "$tmp/to" | awk '{n = NF / 2; print $(n + 6) - $6, $(n + 2) - $2, $(n + 10) - $10}' >> "$tmp/frames"
done
# The pause screen of Level 1, reached by clicks on the window (stage points: the window is
# the stage's size): Play on the menu, start on the level's page, then pause. Pictures of the
# window before and after the pause click show that it came: its veil changes most pixels.
shot() { xwd -id "$win" -silent > "$1" 2>/dev/null; }
if command -v xdotool >/dev/null 2>&1; then
  command -v xwd >/dev/null 2>&1 || echo "window: no xwd (x11-apps): the pause screen is not checked"
  for ((i = 0; i < runs; i++)); do
    "$bin/mossbury" --start >/dev/null 2>&1 &
    pid=$!
    sleep $settle
    win=$(xdotool search --pid $pid 2>/dev/null | head -1)
    for at in "520 300 2 menu" "724 290 4 level" "764 44 2 paused"; do
      set -- $at
      xdotool mousemove --window "$win" $1 $2 click 1 2>/dev/null; sleep $3
      command -v xwd >/dev/null 2>&1 && shot "$tmp/$4.xwd"
    done
    if [ -s "$tmp/paused.xwd" ]; then
      changed=$(cmp -l "$tmp/level.xwd" "$tmp/paused.xwd" | wc -l)
      if [ $((changed * 2)) -lt $(stat -c %s "$tmp/paused.xwd") ]; then
        echo "window: the clicks did not bring up the pause screen ($changed bytes of the picture changed)"
        kill -TERM $pid; wait $pid; exit 1
      fi
    fi
    c0=$(cpu_ticks $pid); t0=$(date +%s%N)
    sleep $span
    c1=$(cpu_ticks $pid); t1=$(date +%s%N)
    kill -TERM $pid; wait $pid
    awk -v c=$((c1 - c0)) -v hz=$hz -v t=$((t1 - t0)) 'BEGIN {print 100 * c / hz / (t / 1e9)}' >> "$tmp/pause"
  done
fi

for ((i = 0; i < runs; i++)); do
  /usr/bin/time -f "%M" -o "$tmp/m" "$bin/startup_empty_window" >/dev/null 2>&1 && cat "$tmp/m" >> "$tmp/empty"
done
empty=$(median < "$tmp/empty")

cpu=$(median < "$tmp/cpu"); rss=$(median < "$tmp/rss")
ratio=$(awk '{print $1 / $2}' "$tmp/frames" | median)
made=$(awk '{print $3}' "$tmp/frames" | median)
# Which renderer drew: our own compositor where GL would be done on the CPU, else GL
# (MOSSBURY_RENDERER=gl|software forces one).
echo "window renderer: $(awk '{print $12}' "$tmp/report")"
awk -v c="$cpu" -v n="$runs" -v s=$span 'BEGIN {
  printf "CPU on the menu, whole process over %d s: %.1f %% of one core (median of %d; goal <= 25 %%): %s\n", s, c, n, (c <= 25 ? "met" : "NOT met") }'
if [ -s "$tmp/pause" ]; then
  awk -v c="$(median < "$tmp/pause")" -v n="$runs" -v s=$span 'BEGIN {
    printf "CPU on the pause screen of level 1, whole process over %d s: %.1f %% of one core (median of %d; goal <= 5 %%): %s\n", s, c, n, (c <= 5 ? "met" : "NOT met") }'
else
  echo "CPU on the pause screen: not measured: no xdotool"
fi
awk -v r="$ratio" -v n="$runs" 'BEGIN {
  printf "frames presented per tick on the menu: %.2f (median of %d; goal <= 1, none when nothing changed): %s\n", r, n, (r <= 1 ? "met" : "NOT met") }'
awk -v g="$made" -v n="$runs" -v s=$span 'BEGIN {
  printf "pictures of still groups made on the menu over %d s: %d (median of %d; goal: only when a group changed its look)\n", s, g, n }'
awk -v m="$rss" -v e="$empty" -v n="$runs" 'BEGIN {
  r = m / e
  printf "peak memory of the window on the menu: %.1f MB, empty SDL window %.1f MB (median of %d): %.2fx (goal <= 1.5x): %s\n", m / 1024, e / 1024, n, r, (r <= 1.5 ? "met" : "NOT met") }'
