#!/usr/bin/env bash
# The web build (build/web, brought up to date): time from navigation to the first drawn
# frame in headless chromium, the browser test's own measure (tests/web/figures.mjs), as the
# median of RUNS cold loads. Usage: first-frame.sh [RUNS].
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs=${1:-9}
out="$root/build/web-bench"
log="$out/log"
mkdir -p "$out" && rm -f "$out/figures.json"
"$root/web/build" >"$log" 2>&1 || { echo "web first frame: not measured: web/build failed (see $log)"; exit 1; }
"$root/tests/web/prepare" "$out" >"$log" 2>&1 ||
  { echo "web first frame: not measured: $(tail -1 "$log" | cut -c1-200)"; exit 1; }
node "$out/figures.mjs" "$root/build/web" "$out" "$runs" >"$log" 2>&1
[ -f "$out/figures.json" ] ||
  { echo "web first frame: not measured: $(grep -m1 -E 'Error|error' "$log" | cut -c1-200) (see $log)"; exit 1; }
node -e '
  const f = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const t = f.firstFrameMs, all = f.firstFrameRunsMs;
  console.log(`web build, navigation to the first drawn frame: ${t.toFixed(0)} ms ` +
    `(median of ${all.length} navigations in headless chromium, ${all[0].toFixed(0)} to ${all[all.length - 1].toFixed(0)} ms; ` +
    `goal < 250 ms): ${t < 250 ? "met" : "NOT met"}`);' "$out/figures.json"
