#!/usr/bin/env bash
# The windows end to end, in the real window through SDL's offscreen driver: a first start shows
# the consent screen, a tap on its button goes on into the game, the settings popup opens (by the
# --open-window debug request, until the HUD's settings button exists) and the frames show the
# panel, its texts and controls where the layout puts them; a second start has no consent screen.
# Skipped (77) where no OpenGL ES context can be opened.
set -u
exe="$1"
out="$2"
rm -rf "$out" && mkdir -p "$out"
data="$out/data"
fail() { echo "FAIL: $*"; exit 1; }

run() {  # name, then campfire's options
  local name="$1"; shift
  SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 "$exe" --data-dir "$data" "$@" >"$out/$name.log" 2>&1
  local rc=$?
  if grep -q "no window could be opened" "$out/$name.log"; then exit 77; fi
  [ "$rc" -eq 0 ] || { cat "$out/$name.log"; fail "$name: campfire exited with $rc"; }
}

# The colour at a pixel as "r g b".
pixel() { convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:; }
# Whether the pixel is within 40 of the colour in every channel.
near() {  # file x y r g b what
  read -r r g b < <(pixel "$1" "$2" "$3")
  local d=$(( (r-$4)*(r-$4) > (g-$5)*(g-$5) ? (r-$4)*(r-$4) : (g-$5)*(g-$5) ))
  d=$(( d > (b-$6)*(b-$6) ? d : (b-$6)*(b-$6) ))
  [ "$d" -le 1600 ] || fail "$7: $1 at $2,$3 is ($r,$g,$b), expected about ($4,$5,$6)"
}
# The brightest red channel of a region: text draws light pixels into it.
bright() {  # file w h x y min what
  local m
  m=$(convert "$1" -crop "$2x$3+$4+$5" -format '%[fx:int(255*maxima.r)]' info:)
  [ "$m" -ge "$6" ] || fail "$7: $1 region $2x$3+$4+$5 has no text (brightest $m)"
}

# Every tutorial done (the first one's shading would cover the settings popup); consent still asked.
mkdir -p "$data" && cp -r "$(dirname "$0")/../data/TutorialsDone/." "$data/"
# First start: the consent screen waits; a tap on ACCEPT & PLAY (its centre at 270,738) goes on.
# Under a loaded machine the first frames come late: the times leave room for it.
run first --seconds 9 --tap 4.5:270,738 --open-window SettingsPopup:6.5 \
  --screenshot "$out/consent.png" --screenshot-at 4.0 --screenshot "$out/settings.png" --screenshot-at 7.6
grep -q "CONSENT :: waiting for the player" "$out/first.log" || fail "the first start did not wait for consent"
grep -q "CONSENT :: confirmed" "$out/first.log" || fail "the tap did not confirm consent"
grep -q "CACHE :: Configs loaded in" "$out/first.log" || fail "the game did not start after consent"
grep -q '"consent_confirm"' "$data/Preferences.json" || fail "the confirmation was not stored"

near "$out/consent.png" 270 738 245 166 35 "consent confirm button"
near "$out/consent.png" 270 560 53 89 138 "consent terms button"
near "$out/consent.png" 100 300 28 42 72 "consent panel"
bright "$out/consent.png" 360 40 90 248 200 "consent title"

near "$out/settings.png" 430 212 194 69 59 "settings close button"
near "$out/settings.png" 300 344 245 166 35 "settings music slider fill"
near "$out/settings.png" 270 577 53 89 138 "settings terms button"
near "$out/settings.png" 100 700 28 42 72 "settings panel"
bright "$out/settings.png" 220 44 160 190 200 "settings title"
bright "$out/settings.png" 160 28 190 740 110 "settings version label"

# Second start: no consent screen; the loading screen shows where its button was.
run second --seconds 1.5 --screenshot "$out/second.png" --screenshot-at 1.0
grep -q "CONSENT :: waiting" "$out/second.log" && fail "the second start showed the consent screen"
read -r r g b < <(pixel "$out/second.png" 150 720)
[ "$r" -lt 150 ] || fail "the second start shows something orange where the consent button was ($r,$g,$b)"

# The same popup at 1080x1920: the layout scales with the screen.
run large --seconds 4.2 --window-size 1080x1920 --open-window SettingsPopup:3 \
  --screenshot "$out/settings-1080.png" --screenshot-at 4.0
near "$out/settings-1080.png" 860 424 194 69 59 "settings close button at 1080x1920"
bright "$out/settings-1080.png" 440 88 320 380 200 "settings title at 1080x1920"
echo "windows end to end: ok"
