#!/usr/bin/env bash
# A person's first picture in a real window under Xvfb, with real X input (xdotool): the
# window is made wider and the screens keep the design's aspect in its middle; a tap on the
# home grid opens the first picture, the wheel zooms, a drag pans, the palette picks a colour
# and a tap fills a region of it; Escape goes back home, which saves the fill. Skips (77)
# without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
name=play-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_tigers" ] ||
  skip "the built-in pictures were not imported"
x11_start 1024x1024

# Started at 540 x 960 (half the design), then made 800 wide: the 540-wide design frame sits
# in the middle with 130-pixel bars at its sides.
W=800
H=960
ox=$(((W - 540) / 2))
# at X Y: the window point of a design point (1080 x 1920, measured from the top-left).
at() { echo "$((ox + $1 / 2)) $(($2 / 2))"; }
data="$dir/data"
# This release's update notes would cover the home grid at a first start.
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"

start_game play --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
xdotool windowsize --sync "$win" "$W" "$H"
await "Renderer: window resized to ${W}x${H}" 10 || fail "the game did not see the new size"

# The first picture's cell spans design x 24..352; x 320 is in it only when the design keeps
# its aspect (stretched over 800 pixels, that point would lie in the second cell).
open_picture builtin_tiger $(at 320 376) ||
  fail "the tap on the first cell did not open builtin_tiger"

# The tiger's right hind leg, a region of colour 1, is at design (754, 930) before the zoom.
# Three wheel notches zoom about the pointer, so the leg stays under it.
read -r legX legY <<<"$(at 754 930)"
xdotool mousemove --window "$win" "$legX" "$legY"
sleep 0.2
xdotool click 4 click 4 click 4
# A frame's wheel turn a zooms by 1 + 0.2 a: three notches in three frames reach 1.728 times
# the fit, two of them in one frame 1.680, all three in one frame 1.600. On a loaded machine
# any of these can happen, so the zoom reached is what counts, not how it got there.
await "ScorllZoom: zoom .*, 1\.\(600\|680\|728\) times the fit" 10 ||
  fail "three wheel notches did not zoom to 1.6-1.728 times the fit"
sleep 1  # the zoom eases in before the drag
# A slow drag 150 pixels to the right, held still before the release: the leg goes with it.
# Without the pan the tap below would land right of the leg, on paper.
xdotool mousedown 1
for i in $(seq 1 15); do
  xdotool mousemove --window "$win" $((legX + 10 * i)) "$legY"
  sleep 0.05
done
sleep 0.5
xdotool mouseup 1
await "ScorllZoom: panned" 5 || fail "the drag did not pan"
sleep 0.5

# Colour 2, then colour 1 from the palette; a tap on the leg where the drag left it fills it.
xdotool mousemove --window "$win" $(at 258 1820) click 1
sleep 0.3
xdotool mousemove --window "$win" $(at 94 1820) click 1
sleep 0.3
xdotool mousemove --window "$win" $((legX + 150)) "$legY" click 1
sleep 1
# Escape leaves the painting screen, which saves the fill, and the home grid is back: a tap
# on the second cell opens the second picture.
xdotool key --window "$win" Escape
await "saved builtin_tiger" 5 || fail "no fill was saved on the way back"
[ -s "$data/paint_builtin_tiger.bin" ] || fail "no fill file"
open_picture builtin_wolf $(at 540 376) || fail "Escape did not go back to the home grid"
stop_game
echo "play-x11: ok"
