#!/usr/bin/env bash
# In a window under Xvfb, the debug action asks for a rewarded video and the test presses the
# overlay's close button with real X input (xdotool): before the count-down ends nothing is
# granted; after a full watch the reward comes exactly once. Skips (77) without Xvfb, xdotool
# or a working window.
set -euo pipefail
tessera=$1
skip() { echo "reward-video-x11: skipped: $1"; exit 77; }
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v xdotool >/dev/null || skip "no xdotool"

dir=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 640x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || skip "Xvfb did not start"
export DISPLAY=":$(head -n1 "$dir/display")"

W=540
H=960
# The close button: 120 px square, 30 px in from the top-right corner.
closeX=$((W - 30 - 60))
closeY=$((30 + 60))
cat >"$dir/config.json" <<'JSON'
{"SdkKey": "desktop-key", "bannerIdAndroid": "banner-desktop",
 "interstitialIDAndroid": "interstitial-desktop", "rewardIDAndroid": "reward-desktop"}
JSON

out=""
fail() { echo "reward-video-x11: $1"; [ -n "$out" ] && cat "$out"; exit 1; }
# Waits up to $2 seconds for a line matching $1 in the game's output.
await() {
  for _ in $(seq $(($2 * 10))); do grep -q "$1" "$out" && return 0; sleep 0.1; done
  return 1
}

# One run: the video is asked for 7 s after start (after the 5 s start-up, with an ad loaded).
start_game() {
  out="$dir/$1.txt"
  "$tessera" --data-dir "$dir/data-$1" --config "$dir/config.json" --size ${W}x${H} \
    --debug-reward-video 7 >"$out" 2>&1 &
  game=$!
  if ! await "ads sdk: showing rewarded reward-desktop" 30; then
    grep -q "running without rendering" "$out" && skip "no GL window under Xvfb"
    fail "the rewarded video was not shown"
  fi
}
click_close() {
  local win
  win=$(xdotool search --sync --onlyvisible --name Tessera | head -n1)
  xdotool mousemove --window "$win" "$closeX" "$closeY" click 1
}
stop_game() {
  kill -TERM "$game"
  wait "$game" || true
  game=""
}

# Closed early: the overlay goes, nothing is granted, even after the count-down would have ended.
start_game early
sleep 1
click_close
await "ads sdk: rewarded reward-desktop closed" 5 || fail "the close button did not close the video"
sleep 6
grep -q "watched to its end" "$out" && fail "a closed video kept counting"
grep -q "DebugRewardVideo granted" "$out" && fail "a video closed early granted its reward"
stop_game

# Watched to the end: granted once; closing afterwards grants nothing more.
start_game full
await "DebugRewardVideo granted" 10 || fail "a fully watched video granted nothing"
click_close
await "ads sdk: rewarded reward-desktop closed" 5 || fail "the close button did not close the video"
sleep 1
[ "$(grep -c "DebugRewardVideo granted" "$out")" -eq 1 ] || fail "the reward came more than once"
stop_game
echo "reward-video-x11: ok"
