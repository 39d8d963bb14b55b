#!/usr/bin/env bash
# The daily road in a real window under Xvfb with real X input (xdotool), at 09:00 on
# 2026-03-15: past the tutorial picture to the home screen, the daily tab, the calendar from
# the month header, February in the calendar, whose page lists its 28 pictures, and one of them
# opens the picture card. Every wait is for a state's log line. Skips (77) without Xvfb,
# xdotool or a working window.
set -euo pipefail
tessera=$1
name=daily-x11
source "$(dirname "$0")/x11.sh"
x11_start 1080x1920
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"
data="$dir/data"

tap() {
  line=$3
  tap_until "$1" "$2" 'grep -q "$line" "$out"'
}

TZ=UTC start_game daily --data-dir "$data" --config "$dir/config.json" --size 1080x1920 \
  --now 2026-03-15T09:00:00Z
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
# A new player starts on a tutorial picture; the HUD's back control leads home.
expect "the picture's opening overlay is gone" 60 "the tutorial picture did not open"
tap 140 80 "Category page 0: New" || fail "back did not show the home screen"
pass_daily_gift 150 80 || fail "the daily gift did not open and close"

# The daily tab is the bar's second slot, whatever the number of tabs after it.
tap 400 1835 "UAMontyDailyScroll: shown" || fail "the daily tab did not open"
grep -q "UAMontyDailyScroll: [0-9]* months, newest 2026-3" "$out" ||
  fail "the month list does not start at March 2026"

# The calendar button follows the month's name and year: try along the header's row.
shown=""
for x in 270 290 310 330 350 370 390; do
  xdotool mousemove --window "$win" "$x" 230 click 1
  await "UCalendarPanel: shown" 3 && shown=1 && break
done
[ -n "$shown" ] || fail "the month header's calendar button did not open the calendar"

# February: the second cell of 2026's first row.
tap 535 432 "UCalendarDailyPanel: 2026-2, 28 pictures" || fail "February's page did not open"

# The page's first row of pictures, below the calendar block: the newest days.
tap 540 1100 "GraphPanel: 202602[0-9]* card" || fail "a picture of February did not open its card"
stop_game
echo "$name: ok"
