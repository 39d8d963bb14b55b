#!/usr/bin/env bash
# The painting screen's HUD in a real window under Xvfb with real X input (xdotool): a picture
# opened from the home grid, the palette dragged, a colour picked and a region filled; the
# window minimised and restored while painting (the resume asks for its interstitial); the
# HUD's back control writes the 512 x 512 snapshot "<GraphID>c.png" and shows the home grid;
# the picture opened again through "Continue" saves that snapshot into the album with the
# HUD's download control. Skips (77) without Xvfb, xdotool or a working window.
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
album="$XDG_PICTURES_DIR/Velantrine"
# This release's update notes would cover the home grid at a first start.
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"

start_game hud --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
xdotool windowactivate --sync "$win"

open_picture builtin_tiger $(at 320 376) ||
  fail "the tap on the first cell did not open builtin_tiger"
# await_count PATTERN N SECONDS: N lines of PATTERN (each a separate event, seconds apart).
await_count() {
  for _ in $(seq $(($3 * 10))); do
    [ "$(grep -c "$1" "$out" || true)" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
# The opening's interstitial step runs 2 s after the picture is ready; from then on it takes
# input as a player would.
await_count "准备开始展示广告" 1 20 || fail "the painting screen did not settle"
# A player who never saw the first-run panel has no tutorial steps left: it completes once the
# labels have shown for 3.25 s, so from then on the resume asks only for the pictures count.
for _ in $(seq 200); do grep -qs "Guide__GameComplete" "$data/analytics.jsonl" && break; sleep 0.1; done
grep -qs "Guide__GameComplete" "$data/analytics.jsonl" || fail "the tutorial did not complete"

# The palette dragged to the left and back, then colour 1 picked and the tiger's right hind
# leg (design 754, 930 at the fit) tapped.
read -r px py <<<"$(at 900 1820)"
xdotool mousemove --window "$win" "$px" "$py" mousedown 1
for i in $(seq 1 10); do xdotool mousemove --window "$win" $((px - 30 * i)) "$py"; done
for i in $(seq 1 10); do xdotool mousemove --window "$win" $((px - 300 + 30 * i)) "$py"; done
xdotool mouseup 1
xdotool mousemove --window "$win" $(at 94 1820) click 1
xdotool mousemove --window "$win" $(at 754 930) click 1

# Minimised and restored while painting: the panel asks whether its interstitial is ready (a
# player with one picture opened gets none).
xdotool windowminimize --sync "$win"
await "Application pause: true" 10 || fail "minimising did not pause"
xdotool windowactivate --sync "$win"
await "Application pause: false" 10 || fail "activating did not resume"
await "Interstitial not ready: 1 pictures opened" 10 ||
  fail "the resume did not ask for its interstitial"

# The HUD's back control: the mask, the snapshot, then the home grid.
xdotool mousemove --window "$win" $(at 140 80) click 1
await "截屏了一张图片: .*builtin_tigerc.png" 15 || fail "back wrote no snapshot"
snapshot="$data/builtin_tigerc.png"
[ -s "$snapshot" ] || fail "no snapshot file"
# The PNG header's width and height, big-endian at bytes 16..23.
size=$(od -An -tu1 -j16 -N8 "$snapshot" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 2 0 0 0 2 0" ] || fail "the snapshot is not 512 x 512: $size"
[ -s "$data/paint_builtin_tiger.bin" ] || fail "the fill was not saved"

# The home grid again: the started picture asks first, and "Continue" opens it.
read -r cx cy <<<"$(at 320 376)"
read -r ox oy <<<"$(at 540 880)"
for _ in $(seq 100); do
  xdotool mousemove --window "$win" "$cx" "$cy" click 1
  sleep 0.2
  xdotool mousemove --window "$win" "$ox" "$oy" click 1
  await_count "准备开始展示广告" 2 2 && break
done
await_count "准备开始展示广告" 2 1 || fail "the home grid did not open the picture again"

# The HUD's download control copies the snapshot into the album.
xdotool mousemove --window "$win" $(at 920 80) click 1
for _ in $(seq 100); do
  [ -n "$(ls -A "$album" 2>/dev/null)" ] && break
  sleep 0.1
done
ls "$album"/builtin_tigerimage*.png >/dev/null 2>&1 || fail "the download saved nothing to the album"
cmp -s "$snapshot" "$(ls "$album"/builtin_tigerimage*.png | head -n1)" ||
  fail "the album copy is not the snapshot"
stop_game
echo "hud-x11: ok"
