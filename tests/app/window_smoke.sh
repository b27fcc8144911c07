#!/usr/bin/env bash
# Opens the real window with SDL's offscreen driver, lets the loading screen run and saves a
# screenshot (the run is long enough for the start sequence on a busy machine). Skipped (77) on a machine that cannot open an OpenGL ES 3.0 context at all.
set -u
exe="$1"
out="$2"
rm -rf "$out" && mkdir -p "$out"
log="$out/run.log"
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$exe" --accept-consent --data-dir "$out/data" --seconds 6 --screenshot "$out/loading.png" --screenshot-at 0.3 >"$log" 2>&1
rc=$?
cat "$log"
if grep -q "no window could be opened" "$log"; then exit 77; fi
[ "$rc" -eq 0 ] || { echo "campfire exited with $rc"; exit 1; }
[ -s "$out/loading.png" ] || { echo "no screenshot was written"; exit 1; }
grep -q "CACHE :: Configs loaded in" "$log" || { echo "the start sequence did not run"; exit 1; }
