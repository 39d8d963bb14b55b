#!/usr/bin/env bash
# The picture card after a finished picture, in a real window under Xvfb with real X input
# (xdotool): a tap on the home grid opens the first picture, the debug canvas's "Quick
# complete" finishes it, the card celebrates and replays it; the reward tip's collect adds 5
# tokens, download fills the album, and share hands "<id>hdlogo.png" to the desktop opener (a
# stub that records its argument). Back home, the collection's completed side lists the picture.
# Skips (77) without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
name=card-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_tigers" ] ||
  skip "the built-in pictures were not imported"
x11_start 640x1024

# The window is half the design (1080 x 1920): at X Y gives the window point of a design
# point measured from the top-left.
at() { echo "$(($1 / 2)) $(($2 / 2))"; }
data="$dir/data"
pictures="$dir/pictures"
mkdir -p "$dir/bin" "$pictures"
cat >"$dir/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s' "\$1" > "$dir/opened.tmp" && mv "$dir/opened.tmp" "$dir/opened"
EOF
chmod +x "$dir/bin/xdg-open"
export PATH="$dir/bin:$PATH"
export XDG_PICTURES_DIR="$pictures"

# This release's update notes would cover the home screen at the end.
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"
start_game card --debug --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)

# A new player starts on a tutorial picture.
await_first_picture 30
h=$(grep -o "GraphPanel: $id card [0-9]*x[0-9]*" "$out" | tail -1 | sed 's/.*x//')

# The debug canvas opens with "a"; "Quick complete" is its eighth row (rows of 90 + 12 from
# a 12 top gap, 420 wide from x 12).
xdotool key --window "$win" a
tap_until $(at 222 771) 'grep -q "QuickCompletedGraph\|WinAnimation $id" "$out"' ||
  fail "Quick complete did not finish the picture"
xdotool key --window "$win" d
await "GraphPanel: celebration $id" 30 || fail "the card did not celebrate"
await "GraphPanel: controls shown $id" 30 || fail "the replay did not end"
await "GraphPanel: completion reward of $id offered" 10 ||
  fail "the reward tip did not show"

# Collect: the button of the plain or of the doubled offer, whichever shows.
tap_until $(at 540 1300) 'grep -q "completion reward of $id credited" "$out"' ||
  tap_until $(at 540 1060) 'grep -q "completion reward of $id credited" "$out"' ||
  fail "collect did not credit the reward"
line=$(grep -o "credited, tokens [0-9]* -> [0-9]*" "$out" | tail -1)
read -r before after <<<"$(echo "$line" | sed 's/credited, tokens \([0-9]*\) -> \([0-9]*\)/\1 \2/')"
[ $((after - before)) -eq 5 ] || fail "collect added $((after - before)) tokens, not 5"

# The card's buttons sit under it: its lower edge is at design y 960 - (100 - (h-2)/2 - 50).
edge=$((960 - (100 - (h - 2) / 2 - 50)))
# The album's file is written under another name first and renamed when whole: wait for
# the whole one.
tap_until $(at $((540 + 155)) $((edge + 225))) \
  'ls "$pictures/Velantrine" 2>/dev/null | grep -q "^image${id}[0-9]*_hdlogo.png$"' ||
  fail "download did not fill the album: $(ls -A "$pictures/Velantrine" 2>/dev/null)"
tap_until $(at $((540 - 155)) $((edge + 225))) '[ -e "$dir/opened" ]' ||
  fail "share did not open the image"
[ "$(cat "$dir/opened")" = "$data/${id}hdlogo.png" ] ||
  fail "share opened $(cat "$dir/opened")"
[ -s "$data/${id}hdlogo.png" ] || fail "the shared image is empty"

# Escape closes the card at home; the finished picture is on the collection's completed side.
xdotool key --window "$win" Escape
pass_daily_gift $(at 150 80) || fail "the daily gift did not open and close at home"
home_tab BtnCollect
tap_until $(at "$tab" 1835) \
  'grep -q "GridView: 0 pictures in progress" "$out"' ||
  fail "the collection tab did not show an empty in-progress side"
xdotool mousemove --window "$win" $(at 450 78) click 1
await "GridView: 1 pictures completed" 20 || fail "the finished picture is not on the completed side"
stop_game
echo "card-x11: ok"
