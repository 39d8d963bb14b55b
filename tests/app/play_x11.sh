#!/usr/bin/env bash
# A new player's first run in a real window under Xvfb, with real X input (xdotool): from an
# empty data folder the logo gives way to a tutorial picture, opened under the black overlay
# through the picture card; a palette colour is picked, the wheel zooms and taps fill regions;
# Escape goes back to the home screen, whose first page is "New", which saves the fill; the
# collection's switch shows the completed side and the started one again. Skips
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
pass_daily_gift $(at 150 80) || fail "the daily gift did not open and close"
await "Ie_CreateGRaphCategoryPageView:" 20 || fail "the category pages were not all built"
order=$(grep -o "Category page [0-9]*: [A-Za-z]*" "$out")

# A sideways drag over the grid turns the pager to the next page, and one back to the first.
# swipe X1 X2 Y: presses at design point (X1, Y), moves in steps to X2, releases.
swipe() {
  read -r x y <<<"$(at "$1" "$3")"
  xdotool mousemove --window "$win" "$x" "$y" mousedown 1
  for step in $(seq 1 8); do
    read -r x y <<<"$(at $(($1 + ($2 - $1) * step / 8)) "$3")"
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 0.03
  done
  xdotool mouseup 1
}
swipe 900 300 1100
second=$(echo "$order" | sed -n 2p | sed 's/Category page 1: //')
await "Category page 1 shown: $second" 10 || fail "a sideways drag did not turn to page 1"
swipe 200 800 1100
await "Category page 0 shown: New" 10 || fail "a drag the other way did not turn back"
stop_game

# A restart builds the pages in the stored order.
start_game again --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close after the restart"
win=$(game_window)
await "Ie_CreateGRaphCategoryPageView:" 20 || fail "the pages were not built after the restart"
[ "$(grep -o "Category page [0-9]*: [A-Za-z]*" "$out")" = "$order" ] ||
  fail "the restart changed the page order: $(grep -o "Category page [0-9]*: [A-Za-z]*" "$out")"

pass_daily_gift $(at 150 80) || fail "the daily gift did not open and close after the restart"

# The started picture in the collection tab: its sheet's Replay asks first, then empties the
# picture (its fill file goes) and opens it afresh.
home_tab BtnCollect
[ -e "$data/paint_$id.bin" ] || fail "the tutorial picture has no fill file"
tap_until $(at "$tab" 1835) \
  'grep -q "GridView: 1 pictures in progress" "$out"' ||
  fail "the collection tab did not show the started picture"
# The top bar's switch: a click turns it to the completed side, which the started picture is
# not on, and another back to the pictures in progress. A click toggles, so each is clicked
# once and waited for.
xdotool mousemove --window "$win" $(at 450 78) click 1
await "GridView: 0 pictures completed" 20 || fail "the switch did not show the completed side"
xdotool mousemove --window "$win" $(at 190 78) click 1
await "GridView: tab in progress" 20 || fail "the switch did not go back to the started pictures"
tap_until $(at 190 340) 'grep -q "UImageClickTipsPanel: options of $id" "$out"' ||
  fail "the collection cell of $id showed no options"
# The sheet's buttons from the bottom: Delete, Replay, Continue (120 high, 24 apart, 40 in).
xdotool mousemove --window "$win" $(at 540 1676) click 1
await "ConfirmPanel: 0 up" 10 || fail "Replay did not ask to confirm"
xdotool mousemove --window "$win" $(at 540 1630) click 1
for _ in $(seq 50); do [ -e "$data/paint_$id.bin" ] || break; sleep 0.1; done
[ -e "$data/paint_$id.bin" ] && fail "the replayed picture kept its fills"
for _ in $(seq 200); do
  [ "$(grep -c "the picture's opening overlay is gone" "$out")" -ge 1 ] && break
  sleep 0.1
done
[ "$(grep -c "the picture's opening overlay is gone" "$out")" -ge 1 ] ||
  fail "the replayed picture did not open"
stop_game
echo "play-x11: ok"
