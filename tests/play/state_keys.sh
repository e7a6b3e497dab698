#!/usr/bin/env bash
# `state` prints one JSON object with the same keys before and after the game module loads.
set -u
play=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$(printf 'state\nload\nstate\n' | "$play") || fail "script exit $?"
keys() { python3 -c 'import json,sys; print(" ".join(sorted(json.loads(sys.argv[1]))))' "$1"; }
want="bonusScore currentLevel exited gameState hostGameState isLevelUp levelScore music musicOff musicVolume overlays paused screen soundOff soundVolume sounding star starCount totalScore"
before=$(keys "$(sed -n 1p <<<"$out")") || fail "first state is not JSON"
after=$(keys "$(sed -n 2p <<<"$out")") || fail "second state is not JSON"
[ "$before" = "$want" ] || fail "before loading: $before"
[ "$after" = "$want" ] || fail "after loading: $after"
python3 - "$(sed -n 1p <<<"$out")" "$(sed -n 2p <<<"$out")" <<'PY' || fail "screens or host state wrong"
import json, sys
a, b = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert a["screen"] == "preloader" and a["hostGameState"] == "menu", a
assert b["screen"] == "welcome" and b["hostGameState"] == "play" and b["music"] == 0, b
PY
echo "state keys: ok"
