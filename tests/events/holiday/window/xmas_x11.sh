#!/usr/bin/env bash
# The Christmas event on the game's main road, in a real window under Xvfb with real X input
# (xdotool). Twelve pictures were completed on 10 December; the clock reads 15 December 10:00
# in Asia/Shanghai. From the home the event's button (12/12, gold) opens the pop-up, Continue
# opens the showcase, the star lights up, expanding scatters the tree and brings the gift, a
# click opens it, and "Closed" returns to the home and its tabs. On 6 January nothing of the
# event shows. Skips (77) without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
seed=$2
name=xmas-x11
source "$(dirname "$0")/../../../app/x11.sh"
source_dir=$(cd "$(dirname "$0")/../../../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg" ] ||
  skip "the built-in pictures were not imported"
x11_start 1080x1920
export TZ=Asia/Shanghai
data="$dir/data"
mkdir -p "$data"
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"
"$seed" "$data" >"$dir/seed.txt" 2>&1 || fail "seeding failed: $(cat "$dir/seed.txt")"

# tap X Y UNTIL: taps the design point until the log shows UNTIL.
tap() {
  line=$3
  tap_until "$1" "$2" 'grep -q "$line" "$out"'
}

start_game december --data-dir "$data" --config "$dir/config.json" --size 1080x1920 \
  --now 2025-12-15T02:00:00Z
expect "uLogoLoading Cloded" 60 "the logo screen did not close"
win=$(game_window)
expect "the picture's opening overlay is gone" 60 "the tutorial picture did not open"
tap 140 80 "Category page 0: New" || fail "back did not show the home screen"
pass_daily_gift 150 80 || fail "the daily gift did not open and close"
await "ChristmasEventManager: 12/12, gold" 10 || fail "the button does not read 12/12 in gold"
# The button: 230 x 250 at 30, 300 from the home's lower-left corner.
tap 145 1495 "the pop-up shows 12 of 12 paintings" || fail "the button did not open the pop-up"
tap 540 1560 "the showcase is open" || fail "Continue did not open the showcase"
await "TreeVFXController: the star is lit" 150 || fail "the star did not light up"
# The expand icon at the top right.
tap 970 120 "the gift box appears" || fail "expand did not scatter the tree"
await "the gift box is at" 10 || fail "the gift box did not grow in"
read -r gx gy <<<"$(grep -o "the gift box is at [0-9]* [0-9]*" "$out" | tail -1 | awk '{print $6, $7}')"
tap "$gx" "$gy" "the reward shows" || fail "the click did not open the gift"
tap 540 1240 "发送事件: Xmas2025_Completion" || fail "the reward's button did not report"
tap 150 110 "the showcase is closed" || fail "Closed did not leave the showcase"
tap 1040 1835 "the settings page is shown" || fail "the home does not answer after the showcase"
stop_game

start_game january --data-dir "$data" --config "$dir/config.json" --size 1080x1920 \
  --now 2026-01-05T16:00:00Z
expect "uLogoLoading Cloded" 60 "the logo screen did not close"
await "ChristmasEventManager: the event is not on" 10 || fail "the event did not stay off"
grep -q "the event button is up" "$out" && fail "the event's button showed on 6 January"
stop_game
echo "$name: ok"
