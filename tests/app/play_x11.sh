#!/usr/bin/env bash
# A new player's first run in a real window under Xvfb, with real X input (xdotool): from an
# empty data folder the logo gives way to a tutorial picture, opened under the black overlay
# through the picture card; a palette colour is picked, the wheel zooms and taps fill regions;
# Escape goes back to the home screen, whose first page is "New", which saves the fill. Skips
# (77) without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
name=play-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_mosaic_3s" ] ||
  skip "the built-in pictures were not imported"
x11_start 1024x1024

# The window shows the 1080 x 1920 design at half size.
at() { echo "$(($1 / 2)) $(($2 / 2))"; }
data="$dir/data"
# This release's update notes would cover the home grid at a first start.
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"

start_game play --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
# A new player starts on a tutorial picture.
await_first_picture 20

# The first colour of the palette, then three wheel notches over the picture's middle.
xdotool mousemove --window "$win" $(at 94 1820) click 1
sleep 0.3
read -r midX midY <<<"$(at 540 900)"
xdotool mousemove --window "$win" "$midX" "$midY"
sleep 0.2
xdotool click 4 click 4 click 4
await "ScorllZoom: zoom" 10 || fail "the wheel did not zoom"
sleep 1  # the zoom eases in
# Taps over the middle of the picture: some land on regions of the chosen colour.
for gy in $(seq 0 7); do
  for gx in $(seq 0 7); do
    xdotool mousemove --window "$win" $((midX - 140 + 40 * gx)) $((midY - 140 + 40 * gy)) click 1
  done
done
sleep 1
xdotool key --window "$win" Escape
await "saved $id" 10 || fail "no region of colour 1 was filled, or the fill was not saved"
# Back at home: the category pages are built, "New" first.
await "Category page 0: New" 10 || fail "the home screen did not open on the New page"
stop_game
echo "play-x11: ok"
