#!/usr/bin/env bash
# In a window under Xvfb with a minimal window manager, xdotool's windowminimize pauses the
# game and windowactivate resumes it: the log says pause true, then pause false. Skips (77)
# without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
wm=$2
name=pause-x11
source "$(dirname "$0")/x11.sh"
x11_start 640x1024

"$wm" >"$dir/wm.txt" 2>&1 &
for _ in $(seq 50); do grep -q ready "$dir/wm.txt" && break; sleep 0.1; done
grep -q ready "$dir/wm.txt" || fail "the window manager did not start: $(cat "$dir/wm.txt")"

start_game pause --data-dir "$dir/data" --size 270x480
expect "Renderer: " 30 "the game did not start"
win=$(game_window)
xdotool windowactivate --sync "$win"
await "Application focus: true" 10 || fail "activating the window gave it no focus"

xdotool windowminimize --sync "$win"
await "Application pause: true" 10 || fail "minimising did not pause"
xdotool windowactivate --sync "$win"
await "Application pause: false" 10 || fail "activating did not resume"
# In that order: the resume came after the pause, not before it.
pause=$(grep -n "Application pause: true" "$out" | head -n1 | cut -d: -f1)
resume=$(grep -n "Application pause: false" "$out" | head -n1 | cut -d: -f1)
[ "$pause" -lt "$resume" ] || fail "the resume was logged before the pause"
stop_game
echo "pause-x11: ok"
