#!/usr/bin/env bash
# The shop in a real window under Xvfb with real X input (xdotool): from the home screen the
# token counter opens the shop page, and a tap on a pack's price buys it with the tokens the
# test seeded into the stored record: the stored balance drops by the price and the reward tip
# hands the hints over. Every wait is for a state (a log line of that state, the stored
# record). Skips (77) without Xvfb, xdotool, sqlite3 or a working window.
set -euo pipefail
tessera=$1
name=shop-x11
source "$(dirname "$0")/x11.sh"
command -v sqlite3 >/dev/null || skip "no sqlite3"
command -v python3 >/dev/null || skip "no python3"
x11_start 1080x1920
echo '{"UpdateNotesVersion": 0}' >"$dir/config.json"
data="$dir/data"
gd() { sqlite3 "$data/settings.sqlite" "SELECT svalue FROM settings WHERE key='gd'" 2>/dev/null || true; }
# stored NAME: an int of the stored player record's int store.
stored() {
  gd | python3 -c '
import json, sys
d = json.load(sys.stdin)["IntData"]
print(d["Values"][d["Keys"].index(sys.argv[1])])' "$1" 2>/dev/null || true
}
tap() {
  line=$3
  tap_until "$1" "$2" 'grep -q "$line" "$out"'
}

# A first start makes the player's record; the test then seeds its tokens.
start_game first --data-dir "$data" --config "$dir/config.json" --size 1080x1920
expect "the picture's opening overlay is gone" 60 "the tutorial picture did not open"
stop_game
gd | python3 -c '
import json, sys
d = json.load(sys.stdin)
d["Token"] = 500
for keys, values in (("Int_Keys", "Int_Values"),):
    d[values][d[keys].index("Token")] = 500
d["IntData"]["Values"][d["IntData"]["Keys"].index("Token")] = 500
print(json.dumps(d))' >"$dir/gd.json"
python3 - "$data/settings.sqlite" "$dir/gd.json" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE settings SET svalue=? WHERE key='gd'", (open(sys.argv[2]).read().strip(),))
db.commit()
PY
[ "$(stored Token)" = 500 ] || fail "the tokens were not seeded: $(stored Token)"
hints=$(stored HintCount)

start_game second --data-dir "$data" --config "$dir/config.json" --size 1080x1920
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
expect "the picture's opening overlay is gone" 60 "the tutorial picture did not open"
tap 140 80 "Category page 0: New" || fail "back did not show the home screen"
# The day's first home start greets with the daily gift; its close button leads on.
await "UDailyGiftPanel: shown" 30 || fail "the daily gift did not open"
tap 150 80 "UDailyGiftPanel: closed" || fail "the daily gift did not close"
# The home's token counter, above the tab bar on the right.
tap 920 1670 "UShopPanel: the shop is shown" || fail "the token counter did not open the shop"
# The price of "Hint X3", the first row of the hint section.
tap 910 1171 "UShopToolItem: bought a pack for 30, tokens 500 -> 470" ||
  fail "the pack was not bought: $(grep UShopToolItem "$out" | tail -2)"
for _ in $(seq 50); do [ "$(stored Token)" = 470 ] && break; sleep 0.1; done
[ "$(stored Token)" = 470 ] || fail "the stored tokens read $(stored Token), not 470"
# The reward tip's collect button hands the hints over.
for _ in $(seq 10); do
  xdotool mousemove --window "$win" 540 1060 click 1
  for _ in $(seq 30); do [ "$(stored HintCount)" = $((hints + 3)) ] && break 2; sleep 0.1; done
done
[ "$(stored HintCount)" = $((hints + 3)) ] || fail "hints $(stored HintCount), not $((hints + 3))"
stop_game
echo "$name: ok"
