#!/usr/bin/env bash
# The daily gift on the main road, in a real window under Xvfb with real X input (xdotool), at
# 09:00 local time on 2026-03-15 (zone 8 hours east of UTC): a new player leaves the tutorial
# picture for home, where the day's gift opens; its claim hands the first day's 10 tokens to
# the reward tip, whose collect credits them; the gift then shows tomorrow's tip, closes, and
# the home screen takes taps again. Skips (77) without Xvfb, xdotool or a working window.
set -euo pipefail
tessera=$1
name=gift-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_tigers" ] ||
  skip "the built-in pictures were not imported"
x11_start 640x1024

# The window is half the design (1080 x 1920): at X Y gives the window point of a design point.
at() { echo "$(($1 / 2)) $(($2 / 2))"; }
data="$dir/data"
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"
export TZ=CST-8
prefs() { sqlite3 "$data/settings.sqlite" "SELECT svalue FROM settings WHERE key='$1'" 2>/dev/null || true; }
# The player's tokens as last saved (the record's int values, by key).
tokens() {
  prefs gd | python3 -c 'import json, sys
try:
    g = json.load(sys.stdin)
    print(dict(zip(g["Int_Keys"], g["Int_Values"])).get("Token", 150))
except Exception:
    print(150)'
}

start_game gift --data-dir "$data" --config "$dir/config.json" --size 540x960 \
  --now 2026-03-15T01:00:00Z
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
await_first_picture 60
# The HUD's back control leads home, past the tutorial.
tap_until $(at 140 80) 'grep -q "Category page 0: New" "$out"' || fail "back did not lead home"
await "UDailyGiftPanel: shown at 03/15/2026 09:0" 30 || fail "the day's gift did not open at home"

# The card's claim, then the reward tip's collect: the counter rises by the day's 10 tokens.
before=$(tokens)
tap_until $(at 540 1760) 'grep -q "UDailyReward: day 1 gives Diamond x10" "$out"' ||
  fail "the claim did not offer the first day's reward"
tap_until $(at 540 1060) '[ "$(tokens)" -eq $((before + 10)) ]' ||
  fail "the tip's collect did not credit the tokens: $before, then $(tokens)"
await "UDailyReward: Ordinary day 1 claimed" 10 ||
  fail "the claim was not recorded"

tap_until $(at 150 80) 'grep -q "UDailyGiftPanel: closed" "$out"' || fail "the gift did not close"
# The home screen is uncovered: its settings tab, the last of the bar, answers.
tap_until $(at 1040 1835) 'grep -q "the settings page is shown" "$out"' ||
  fail "the home screen did not take taps after the gift"
stop_game
echo "$name: ok"
