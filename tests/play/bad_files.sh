#!/usr/bin/env bash
# Bad files through the real programs: each case breaks one file of a copy of the asset tree
# (or of the program folder), runs the driver (and the window where the file is read only
# there), and checks the exit code and that stderr names the file and the problem.
# A case marked "gap" is a known shortfall: it must still not crash, and it fails the run if
# it starts passing, so the mark is dropped when the cause is mended.
set -u
play=$1; src=$2
bin=$(dirname "$play")
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failures=0; gaps=0

fresh_assets() {
  rm -rf "$tmp/a"; mkdir -p "$tmp/a/assets" "$tmp/a/links"
  cp -r "$src/art" "$tmp/a/"; rm -rf "$tmp/a/art/samples"
  cp -r "$src/assets/sounds" "$tmp/a/assets/"
  cp "$src/links/links.json" "$tmp/a/links/"
}

# A program folder of its own, so the module beside the driver can be missing or replaced.
fresh_bin() {
  rm -rf "$tmp/b"; mkdir -p "$tmp/b"
  cp "$play" "$bin/libmossbury_engine.so" "$tmp/b/"
  [ -n "${1:-}" ] && cp "$bin/$1" "$tmp/b/libMossbury.so"
  return 0
}

truncate_half() { local f=$1; head -c $(( $(stat -c %s "$f") / 2 )) "$f" > "$f.cut" && mv "$f.cut" "$f"; }

ok_rc() { [ "$1" -lt 128 ] && ! grep -qiE 'sanitizer|segmentation|core dumped|terminate called' "$2"; }

# verdict NAME MARK RC STDERR_FILE EXPECTED_RC FRAGMENT...: every fragment must be in stderr.
verdict() {
  local name=$1 mark=$2 rc=$3 err=$4 want=$5; shift 5
  local why=""
  ok_rc "$rc" "$err" || { echo "FAIL $name: crashed (exit $rc): $(head -c 400 "$err")"; failures=$((failures + 1)); return; }
  [ "$rc" -eq "$want" ] || why="exit $rc, wanted $want"
  for frag in "$@"; do
    [ -n "$why" ] && break
    grep -qF -- "$frag" "$err" || why="stderr lacks \"$frag\""
  done
  if [ "$mark" = gap ]; then
    if [ -n "$why" ]; then
      gaps=$((gaps + 1)); echo "gap  $name: $why; stderr: $(head -c 300 "$err" | tr '\n' ' ')"
    else
      failures=$((failures + 1)); echo "FAIL $name: passes now; drop its gap mark"
    fi
  elif [ -n "$why" ]; then
    failures=$((failures + 1)); echo "FAIL $name: $why; stderr: $(head -c 400 "$err" | tr '\n' ' ')"
  else
    echo "ok   $name"
  fi
}

# Into the game and on to the level, so every file the game reads has been read.
script='load\ntick 48\nclick BtnPlay\ntick 24\nclick btnStart\ntick 48\nstate\n'

driver_case() {  # NAME MARK EXPECTED_RC FRAGMENT... (with $tmp/a prepared)
  local name=$1 mark=$2 want=$3; shift 3
  printf "$script" | MOSSBURY_ASSETS="$tmp/a" timeout -k 5 60 "$play" --level 1 >"$tmp/out" 2>"$tmp/err"
  verdict "$name" "$mark" $? "$tmp/err" "$want" "$@"
}

window_case() {  # NAME MARK EXPECTED_RC FRAGMENT...: the window, the game loaded at once
  local name=$1 mark=$2 want=$3; shift 3
  if [ ! -x "$bin/mossbury" ] || ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skip $name: needs $bin/mossbury and xvfb-run"; return
  fi
  # Drivers SDL loads at run time leave allocations LeakSanitizer cannot place (as in the SDL
  # tests); a crash or a memory error still fails the case.
  # The game's own exit code is judged, not xvfb-run's (which can fail to tidy its own folder).
  rm -f "$tmp/rc"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy MOSSBURY_ASSETS="$tmp/a" \
    timeout -k 5 120 xvfb-run -a sh -c '"$1" --start --frames 2; echo $? > "$2"' sh "$bin/mossbury" "$tmp/rc" \
    >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  [ -s "$tmp/rc" ] && rc=$(cat "$tmp/rc")
  verdict "window: $name" "$mark" "$rc" "$tmp/err" "$want" "$@"
}

module_case() {  # NAME MARK MODULE_FILE_OR_EMPTY EXPECTED_RC FRAGMENT...
  local name=$1 mark=$2 module=$3 want=$4; shift 4
  fresh_bin "$module"; fresh_assets
  printf 'load\n' | MOSSBURY_ASSETS="$tmp/a" timeout -k 5 60 "$tmp/b/mossbury-play" >"$tmp/out" 2>"$tmp/err"
  verdict "$name" "$mark" $? "$tmp/err" "$want" "$@"
}

# --- art ---------------------------------------------------------------------------------
# Every shipped art file missing in turn: the message should say which file is missing.
for f in "$src"/art/*.json; do
  n=$(basename "$f")
  fresh_assets; rm "$tmp/a/art/$n"
  driver_case "missing art/$n" ok 2 "art/$n: art file not found"
done

fresh_assets; : > "$tmp/a/art/controls.json"
driver_case "empty art/controls.json" ok 2 "art/controls.json: the file is empty"

fresh_assets; truncate_half "$tmp/a/art/screens.json"
driver_case "truncated art/screens.json" ok 2 "art/screens.json: " "syntax error"
window_case "truncated art/screens.json" ok 2 "mossbury: " "art/screens.json: " "syntax error"
# A level's art joins after the window's first frame: broken, it still ends the run, named.
fresh_assets; truncate_half "$tmp/a/art/level1.json"
window_case "truncated art/level1.json" ok 2 "mossbury: " "art/level1.json: " "syntax error"

fresh_assets; printf '\x89PNG\r\n\x1a\n\0\0\0' > "$tmp/a/art/palette.json"
driver_case "binary art/palette.json" ok 2 "art/palette.json: " "syntax error"

fresh_assets; sed -i '0,/"symbols"/s//"symbolz"/' "$tmp/a/art/controls.json"
driver_case "unknown key in art/controls.json" ok 2 'art/controls.json: unknown key "symbolz"'

fresh_assets; printf '[1, 2, 3]\n' > "$tmp/a/art/level_common.json"
driver_case "array for art/level_common.json" ok 2 "art/level_common.json: "

fresh_assets; sed -i '0,/"symbol": "[A-Za-z0-9_]*"/s//"symbol": "NoSuchThing"/' "$tmp/a/art/screens.json"
driver_case "dangling symbol in art/screens.json" ok 2 'art/screens.json: ' 'unknown symbol "NoSuchThing"'

# Numbers and nesting beyond what any art needs: refused where they stand, never a crash.
fresh_assets; sed -i '0,/"frames": [0-9]*/s//"frames": 1e400/' "$tmp/a/art/controls.json"
driver_case "number beyond a double in art/controls.json" ok 2 "art/controls.json: line " "the number 1e400 is too large"
window_case "number beyond a double in art/controls.json" ok 2 "art/controls.json: line " "the number 1e400 is too large"

{ printf '0,/"frames": [0-9]*/s//"frames": '; printf '%*s' 100000 '' | tr ' ' '['; printf '%*s' 100000 '' | tr ' ' ']'
  printf '/\n'; } > "$tmp/deep.sed"
fresh_assets; sed -i -f "$tmp/deep.sed" "$tmp/a/art/controls.json"
driver_case "nesting 100000 deep in art/controls.json" ok 2 "art/controls.json: line " "objects and lists nest more than 64 deep"

fresh_assets
{ printf '{"symbols": {'; for i in $(seq 0 9999); do printf '"C%d": {"children": [{"symbol": "C%d"}]}, ' "$i" $((i + 1)); done
  printf '"C10000": {}}}\n'; } > "$tmp/a/art/chain.json"
driver_case "symbols nested 10000 deep" ok 2 "art/chain.json: symbol C31: child 1: symbols nest more than 32 deep"

fresh_assets; sed -i '0,/"path": "M/s//"path": "M 1e999 0 L 0 0 M/' "$tmp/a/art/preloader.json"
driver_case "path number beyond a double in art/preloader.json" ok 2 "art/preloader.json: " "bad path at character 3: a number must lie within -100000..100000, not inf"

fresh_assets; sed -i '0,/"path": "M/s//"path": "M 1e308 1e308 L -1e308 -1e308 M/' "$tmp/a/art/preloader.json"
window_case "huge path in art/preloader.json" ok 2 "art/preloader.json: " "a number must lie within -100000..100000, not 1e+308"

fresh_assets; rm "$tmp/a/art/controls.json"; mkfifo "$tmp/a/art/controls.json"
driver_case "FIFO as art/controls.json" ok 2 "art/controls.json: is not a regular file"

# --- sounds: the game goes on without the one sound, and says which -------------------------
snd=assets/sounds/ClickSound_Mossbury.ogg
fresh_assets; rm "$tmp/a/$snd"
driver_case "missing $snd" ok 0 "$snd: sound file not found"
grep -q '"screen":"level"' "$tmp/out" || { echo "FAIL missing $snd: the game did not reach the level"; failures=$((failures + 1)); }
window_case "missing $snd" ok 0 "$snd: sound file not found"

fresh_assets; : > "$tmp/a/$snd"
driver_case "empty $snd" ok 0 "$snd: sound file is empty"

fresh_assets; echo "not a sound" > "$tmp/a/$snd"
driver_case "text as $snd" ok 0 "$snd: not an Ogg/Vorbis sound file"
window_case "text as $snd" ok 0 "$snd: not an Ogg/Vorbis sound file"

# Starts like Ogg, then stops: the decoder notices, in the driver as in the window.
fresh_assets; head -c 300 "$src/$snd" > "$tmp/a/$snd"
driver_case "truncated $snd" ok 0 "$snd: cannot decode sound file"
window_case "truncated $snd" ok 0 "$snd: cannot decode sound file"

# One bit of the setup header flipped (the page checksum mended): the decoder faults on it,
# in a process of its own, and the game plays on without that sound.
fresh_assets; cp "$src/tests/sdl/fixtures/flipped_setup.ogg" "$tmp/a/$snd"
driver_case "bit flipped in the setup of $snd" ok 0 "$snd: cannot decode sound file: the decoder crashed on it (Floating point exception)"
grep -q '"screen":"level"' "$tmp/out" || { echo "FAIL flipped $snd: the game did not reach the level"; failures=$((failures + 1)); }
window_case "bit flipped in the setup of $snd" ok 0 "$snd: cannot decode sound file: the decoder crashed on it"

fresh_assets; rm "$tmp/a/$snd"; mkfifo "$tmp/a/$snd"
driver_case "FIFO as $snd" ok 0 "$snd: is a FIFO, not a regular file"
window_case "FIFO as $snd" ok 0 "$snd: is a FIFO, not a regular file"

fresh_assets; rm -r "$tmp/a/assets/sounds"
driver_case "no sound folder" ok 0 "assets/sounds/WelcomeSound_Mossbury.ogg: sound file not found" "more sound files failed"

# --- links --------------------------------------------------------------------------------
fresh_assets; rm "$tmp/a/links/links.json"
driver_case "missing links/links.json" ok 0 "links/links.json: "

fresh_assets; truncate_half "$tmp/a/links/links.json"
driver_case "truncated links/links.json" ok 0 "links/links.json: "

fresh_assets; sed -i '0,/{/s//{"n": 1e400, /' "$tmp/a/links/links.json"
driver_case "number beyond a double in links/links.json" ok 0 "links/links.json: line 1, column " "the number 1e400 is too large"

fresh_assets; sed -i '0,/"https:[^"]*"/s//"https:\/\/example.org\/\\u202Egro.live"/' "$tmp/a/links/links.json"
driver_case "direction mark in links/links.json" ok 0 "links/links.json: addresses: GPMore: " "is not an http or https address"

fresh_assets; rm "$tmp/a/links/links.json"; mkfifo "$tmp/a/links/links.json"
driver_case "FIFO as links/links.json" ok 0 "links/links.json: is a FIFO, not a regular file"
window_case "FIFO as links/links.json" ok 0 "links/links.json: is a FIFO, not a regular file"

# --- the game module ----------------------------------------------------------------------
module_case "missing libMossbury.so" ok "" 2 "Cannot load the specified file." "/libMossbury.so: cannot load module"
module_case "module without the entry point" ok libmossbury_test_noentry.so 2 \
  "Mossbury definition not found in libMossbury.so"
module_case "module without the class" ok libmossbury_test_noclass.so 2 \
  "Mossbury definition not found in libMossbury.so"
fresh_bin; echo "not a library" > "$tmp/b/libMossbury.so"; fresh_assets
printf 'load\n' | MOSSBURY_ASSETS="$tmp/a" "$tmp/b/mossbury-play" >"$tmp/out" 2>"$tmp/err"
verdict "text as libMossbury.so" ok $? "$tmp/err" 2 "Cannot load the specified file." "/libMossbury.so: cannot load module"

# Cut short, a library would be mapped with pages missing: the check before loading names it.
fresh_bin; head -c 1000 "$bin/libMossbury.so" > "$tmp/b/libMossbury.so"; fresh_assets
printf 'load\n' | MOSSBURY_ASSETS="$tmp/a" timeout -k 5 60 "$tmp/b/mossbury-play" >"$tmp/out" 2>"$tmp/err"
verdict "libMossbury.so cut to 1000 bytes" ok $? "$tmp/err" 2 "Cannot load the specified file." \
  "/libMossbury.so: cannot load module: damaged: segment 1 (bytes 0.."

echo "bad files: $failures failed, $gaps known gaps"
[ "$failures" -eq 0 ]
