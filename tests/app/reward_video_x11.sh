#!/usr/bin/env bash
# In a window under Xvfb, the debug action asks for a rewarded video and the test presses the
# overlay's close button with real X input (xdotool): before the count-down ends nothing is
# granted; after a full watch the reward comes exactly once. Skips (77) without Xvfb, xdotool
# or a working window.
set -euo pipefail
tessera=$1
name=reward-video-x11
source "$(dirname "$0")/x11.sh"
x11_start 640x1024

W=540
H=960
# The close button: 120 px square, 30 px in from the top-right corner.
closeX=$((W - 30 - 60))
closeY=$((30 + 60))
cat >"$dir/config.json" <<'JSON'
{"SdkKey": "desktop-key", "bannerIdAndroid": "banner-desktop",
 "interstitialIDAndroid": "interstitial-desktop", "rewardIDAndroid": "reward-desktop"}
JSON

# One run: the video is asked for 7 s after start (after the 5 s start-up, with an ad loaded).
run() {
  start_game "$1" --data-dir "$dir/data-$1" --config "$dir/config.json" --size ${W}x${H} \
    --debug-reward-video 7
  expect "ads sdk: showing rewarded reward-desktop" 60 "the rewarded video was not shown"
}
# A plain click: press and release reach the game within one frame.
click_close() {
  xdotool mousemove --window "$(game_window)" "$closeX" "$closeY" click 1
}

# Closed early: the overlay goes, nothing is granted, even after the count-down would have ended.
# The close goes at once, so that a slow machine does not let the 5 s count-down end first.
run early
click_close
await "ads sdk: rewarded reward-desktop closed" 5 || fail "the close button did not close the video"
# What must not happen has no line to wait for: this watches past the count-down's end.
sleep 6
grep -q "watched to its end" "$out" && fail "a closed video kept counting"
grep -q "DebugRewardVideo granted" "$out" && fail "a video closed early granted its reward"
stop_game

# Watched to the end: granted once; closing afterwards grants nothing more.
run full
await "DebugRewardVideo granted" 10 || fail "a fully watched video granted nothing"
click_close
await "ads sdk: rewarded reward-desktop closed" 5 || fail "the close button did not close the video"
sleep 1  # a second grant would come with the close; none has a line to wait for
# Each grant is one event of its own (not a per-frame line), so counting them is sound.
[ "$(grep -c "DebugRewardVideo granted" "$out")" -eq 1 ] || fail "the reward came more than once"
stop_game
echo "reward-video-x11: ok"
