#!/usr/bin/env bash
# Buying a theme in a real window under Xvfb with real X input (xdotool): a player past the
# tutorial with 60 tokens opens the theme tab, finds the locked Patterns theme listed, opens
# its page, taps a locked picture and buys the theme in the pop-up: the tokens drop to 0 (in
# the log and in the stored record), the list switches to the open themes and the picture,
# unlocked, opens the picture card. Skips (77) without Xvfb, xdotool
# or a working window.
set -euo pipefail
tessera=$1
name=theme-x11
source "$(dirname "$0")/x11.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/sprite/theme_patterns" ] ||
  skip "the built-in pictures were not imported"
command -v python3 >/dev/null || skip "no python3 to seed the player record"
x11_start 640x1024

# The window is half the design (1080 x 1920): design point X Y, from the top-left.
at() { echo "$(($1 / 2)) $(($2 / 2))"; }
data="$dir/data"
mkdir -p "$data"
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"

# The player record: past the tutorial, 60 tokens (the price of Patterns).
python3 - "$data/settings.sqlite" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, "
           "type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)")
db.execute("INSERT OR REPLACE INTO settings VALUES('gd', 2, 0, 0, ?)",
           (json.dumps({"Token": 60, "GuideIndex": 100}),))
db.commit()
PY
tokens() {
  python3 - "$data/settings.sqlite" <<'PY'
import json, sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT svalue FROM settings WHERE key='gd'").fetchone()
gd = json.loads(row[0]) if row else {}
keys, values = gd.get("Int_Keys", []), gd.get("Int_Values", [])
print(values[keys.index("Token")] if "Token" in keys else "none")
PY
}

start_game theme --data-dir "$data" --config "$dir/config.json" --size 540x960
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
pass_daily_gift $(at 150 80) || fail "the daily gift did not open and close"

# The theme tab: the middle of the three tabs of the bottom bar.
tap_until $(at 540 1835) 'grep -q "ThemePanel: 1 locked themes listed" "$out"' ||
  fail "the theme tab did not list the one locked theme"
# The Patterns card's cover opens its page; the page's second picture (20 tokens inside a
# locked theme) is locked and offers the theme.
tap_until $(at 540 350) 'grep -q "ThemeItem: opening theme_patterns" "$out"' ||
  fail "the card did not open its page"
tap_until $(at 800 1090) 'grep -q "ThemeBuyPanel: offering theme_patterns" "$out"' ||
  fail "the locked picture did not open the buy pop-up"
tap_until $(at 540 1375) 'grep -q "ThemeBuyPanel: bought theme_patterns" "$out"' ||
  fail "Buy did not buy the theme"
grep -q "ThemeBuyPanel: bought theme_patterns, tokens 60 -> 0" "$out" ||
  fail "the buy charged $(grep -o 'tokens [0-9]* -> [0-9]*' "$out" | tail -1)"
await "ThemePanel: 2 open themes listed" 10 || fail "the list did not switch to the open themes"
# The lock has gone: the same picture now opens the picture card.
tap_until $(at 800 1090) 'grep -q "GraphPanel: builtin_mandala_12 card" "$out"' ||
  fail "the bought theme's picture did not open"
for _ in $(seq 50); do [ "$(tokens)" = 0 ] && break; sleep 0.1; done
[ "$(tokens)" = 0 ] || fail "the stored record holds $(tokens) tokens"
stop_game
echo "theme-x11: ok"
