#!/usr/bin/env bash
# The painting tools in a real window under Xvfb with real X input (xdotool): a player past
# the tutorial and the tool guides opens a picture from the home grid, picks a point with the
# area fill (its stored count drops by one and regions fill), hides and shows the tool buttons
# with their toggle, and idles until the rewarded tool offer slides in; a click on it plays
# the scripted video to its end, and the offered tool's stored count rises by the offer's
# reward. Every wait is for a state (a log line of that state, the stored record). Skips (77)
# without Xvfb, xdotool, sqlite3, python3 or a working window.
set -euo pipefail
tessera=$1
name=tools-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_mosaic_3s" ] ||
  skip "the built-in pictures were not imported"
command -v sqlite3 >/dev/null || skip "no sqlite3"
command -v python3 >/dev/null || skip "no python3 to seed the player record"
x11_start 640x1024

# The window is half the design (1080 x 1920): at X Y gives the window point of a design
# point measured from the top-left.
at() { echo "$(($1 / 2)) $(($2 / 2))"; }
W=540
data="$dir/data"
mkdir -p "$data"
# The touch delays list two entries: with one, the first offer would wait for the fixed
# 90 s interval instead.
cat >"$dir/config.json" <<'JSON'
{"UpdateNotesVersion": 0, "ToolOfferTouchDelays": [5, 5],
 "SdkKey": "desktop-key", "bannerIdAndroid": "banner-desktop",
 "interstitialIDAndroid": "interstitial-desktop", "rewardIDAndroid": "reward-desktop"}
JSON

# The player record past the tutorial, and every tool guide done.
python3 - "$data/settings.sqlite" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, "
           "type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)")
db.execute("INSERT OR REPLACE INTO settings VALUES('gd', 2, 0, 0, ?)",
           (json.dumps({"GuideIndex": 100}),))
guides = ["guide_hint", "guide_bucket", "guide_dropper", "guide_brush"]
db.execute("INSERT OR REPLACE INTO settings VALUES('ToolGuideKey', 2, 0, 0, ?)",
           (json.dumps({"ListData": guides}),))
db.commit()
PY
# stored NAME: an int of the stored player record's int store, empty before it is written.
stored() {
  sqlite3 "$data/settings.sqlite" "SELECT svalue FROM settings WHERE key='gd'" 2>/dev/null |
    python3 -c '
import json, sys
d = json.load(sys.stdin)["IntData"]
print(d["Values"][d["Keys"].index(sys.argv[1])])' "$1" 2>/dev/null || true
}
# await_stored NAME VALUE SECONDS
await_stored() {
  for _ in $(seq $(($3 * 10))); do [ "$(stored "$1")" = "$2" ] && return 0; sleep 0.1; done
  return 1
}

start_game tools --data-dir "$data" --config "$dir/config.json" --size ${W}x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
pass_daily_gift $(at 150 80) || fail "the daily gift did not open and close"
await "Ie_CreateGRaphCategoryPageView:" 30 || fail "the home grid was not built"

# The New page's third row: its middle cell is a free mosaic.
tap_until $(at 541 1292) 'grep -q "GraphPanel: [a-z_0-9]* card" "$out"' ||
  fail "a tap on the home grid opened no picture"
id=$(grep -o "GraphPanel: [a-z_0-9]* card" "$out" | head -n1 | awk '{print $2}')
await "the picture's opening overlay is gone" 60 || fail "$id did not open for painting"
dropper=$(stored DropperCount)
[ -n "$dropper" ] && [ "$dropper" -gt 0 ] || fail "no area fill to use: '$dropper'"

# The tool row over the palette, from the left: the toggle, then Hint, Bucket, Area fill,
# Brush. The area fill's overlay opens; a pick on the picture's middle spends one and fills.
tap_until $(at 729 1625) 'grep -q "DropperPanel: waiting for a pick" "$out"' ||
  fail "the area-fill button did not open its overlay"
tap_until $(at 541 844) '[ "$(stored DropperCount)" = $((dropper - 1)) ]' ||
  fail "the pick did not spend one area fill: $(stored DropperCount) left of $dropper"
await "saved $id" 15 || fail "the area fill's regions were not saved"

# The toggle hides the four buttons and shows them again.
tap_until $(at 119 1644) 'grep -q "ToolBtnSwitch: the tool buttons are hidden" "$out"' ||
  fail "the toggle did not hide the tool buttons"
tap_until $(at 119 1644) 'grep -q "ToolBtnSwitch: the tool buttons are shown" "$out"' ||
  fail "the toggle did not show the tool buttons again"

# Idle: 5 s after the fill the offer slides in at the left edge; its button takes the click.
await "GamePanel: the tool offer of [A-Za-z]* slides in" 30 || fail "no tool offer slid in"
tool=$(grep -o "GamePanel: the tool offer of [A-Za-z]* slides in" "$out" | head -n1 | awk '{print $6}')
case $tool in
  Hint) key=HintCount ;;
  Bucket) key=FillCurrentCount ;;
  Dropper) key=DropperCount ;;
  Brush) key=BrushCount ;;
  *) fail "an offer of an unknown tool: $tool" ;;
esac
before=$(stored $key)
tap_until $(at 129 484) 'grep -q "ads sdk: showing rewarded" "$out"' ||
  fail "a click on the offer did not play its video"
await "ads sdk: rewarded video [a-z-]* watched to its end" 30 || fail "the video did not end"
# The overlay's close button: 120 px square, 30 px in from the window's top-right corner.
tap_until $((W - 90)) 90 'grep -q "ads sdk: rewarded [a-z-]* closed" "$out"' ||
  fail "the video's close button did not close it"
await "GamePanel: the tool offer granted [0-9]* $tool" 15 || fail "the watched offer granted nothing"
granted=$(grep -o "GamePanel: the tool offer granted [0-9]*" "$out" | head -n1 | awk '{print $6}')
[ "$granted" -gt 0 ] || fail "the offer granted $granted"
await_stored $key $((before + granted)) 10 ||
  fail "the stored $key reads $(stored $key), not $before + $granted"
stop_game
echo "$name: ok"
