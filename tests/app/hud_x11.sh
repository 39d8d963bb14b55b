#!/usr/bin/env bash
# The painting screen's HUD in a real window under Xvfb with real X input (xdotool): on a new
# player's tutorial picture the palette is dragged, a colour picked and regions filled; the
# window is minimised and restored while painting (the resume asks for its interstitial); the
# HUD's back control writes the 512 x 512 snapshot "<GraphID>c.png", shows the home screen and
# ends the tutorial. Skips (77) without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
wm=$2
name=hud-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_tigers" ] ||
  skip "the built-in pictures were not imported"
x11_start 1024x1024

"$wm" >"$dir/wm.txt" 2>&1 &
for _ in $(seq 50); do grep -q ready "$dir/wm.txt" && break; sleep 0.1; done
grep -q ready "$dir/wm.txt" || fail "the window manager did not start: $(cat "$dir/wm.txt")"

# Half the design: a design point (1080 x 1920, from the top-left) is at half its coordinates.
at() { echo "$(($1 / 2)) $(($2 / 2))"; }
data="$dir/data"
export XDG_PICTURES_DIR="$dir/pictures"
# This release's update notes would cover the home grid at a first start.
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"

start_game hud --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
xdotool windowactivate --sync "$win"

# A new player starts on a tutorial picture.
await_first_picture 20

# The palette dragged to the left and back, then colour 1 picked and taps over the middle of
# the picture, some of which land on its regions.
read -r px py <<<"$(at 900 1820)"
xdotool mousemove --window "$win" "$px" "$py" mousedown 1
for i in $(seq 1 10); do xdotool mousemove --window "$win" $((px - 30 * i)) "$py"; done
for i in $(seq 1 10); do xdotool mousemove --window "$win" $((px - 300 + 30 * i)) "$py"; done
xdotool mouseup 1
xdotool mousemove --window "$win" $(at 94 1820) click 1
sleep 0.3
read -r midX midY <<<"$(at 540 900)"
for gy in $(seq 0 7); do
  for gx in $(seq 0 7); do
    xdotool mousemove --window "$win" $((midX - 140 + 40 * gx)) $((midY - 140 + 40 * gy)) click 1
  done
done
await "saved $id" 15 || fail "no region of colour 1 was filled, or the fill was not saved"

# Minimised and restored while painting: the panel asks whether its interstitial is ready (the
# tutorial still waits for its zoom step, so none is). Only lines after the restore count.
xdotool windowminimize --sync "$win"
await "Application pause: true" 10 || fail "minimising did not pause"
from=$(($(wc -l <"$out") + 1))
xdotool windowactivate --sync "$win"
for _ in $(seq 100); do
  tail -n +"$from" "$out" | grep -q "Interstitial not ready: the tutorial is not complete" && break
  sleep 0.1
done
tail -n +"$from" "$out" | grep -q "Interstitial not ready: the tutorial is not complete" ||
  fail "the resume did not ask for its interstitial"

# The HUD's back control: the mask, the snapshot, then the home screen; leaving mid-tutorial
# ends the tutorial.
xdotool mousemove --window "$win" $(at 140 80) click 1
await "截屏了一张图片: .*${id}c.png" 15 || fail "back wrote no snapshot"
snapshot="$data/${id}c.png"
[ -s "$snapshot" ] || fail "no snapshot file"
# The PNG header's width and height, big-endian at bytes 16..23.
size=$(od -An -tu1 -j16 -N8 "$snapshot" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 2 0 0 0 2 0" ] || fail "the snapshot is not 512 x 512: $size"
[ -s "$data/paint_${id}.bin" ] || fail "the fill was not saved"
await "Category page 0: New" 10 || fail "back did not show the home screen"
for _ in $(seq 50); do grep -qs "Guide__GameSkip" "$data/analytics.jsonl" && break; sleep 0.1; done
grep -qs "Guide__GameSkip" "$data/analytics.jsonl" || fail "back did not end the tutorial"
stop_game
echo "hud-x11: ok"
