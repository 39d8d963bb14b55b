#!/usr/bin/env bash
# The account road in a real window under Xvfb with real X input (xdotool), against the cloud
# save on loopback: the painting HUD's settings, the collection's achievements page, the
# settings tab, its sign-in button, the provider's button and the local
# sign-in's "Continue" sign the player in; the row shows the account, its sync icon turns, then
# the last synchronisation shows and the user item is in the cloud. A restart syncs again with
# the settings page never opened, and signing out through its tip empties "Sign". Every wait is
# for a state (a log line of that state, the cloud's items, the stored record). Skips (77)
# without Xvfb, xdotool, a working window or the cloud's servers.
set -euo pipefail
tessera=$1
loopback=$2
name=account-x11
source "$(dirname "$0")/x11.sh"
command -v sqlite3 >/dev/null || skip "no sqlite3"
x11_start 1080x1920

# The cloud: its config line first, then it answers "items" on its input.
mkfifo "$dir/cloud.in" "$dir/cloud.out"
"$loopback" --account tester <"$dir/cloud.in" >"$dir/cloud.out" 2>"$dir/cloud.err" &
cloud=$!
exec 7>"$dir/cloud.in" 8<"$dir/cloud.out"
stop_cloud() {
  echo quit >&7 2>/dev/null || true
  exec 7>&- 8<&-
  wait "$cloud" 2>/dev/null || true
}
trap 'stop_cloud; cleanup' EXIT
read -r -t 60 config <&8 || skip "the cloud's servers did not start: $(tail -3 "$dir/cloud.err")"
# The update notes are tested on their own; here they stay away.
sed 's/}$/,"UpdateNotesVersion":0}/' <<<"$config" >"$dir/config.json"
data="$dir/data"
prefs() { sqlite3 "$data"/*.db "SELECT svalue FROM settings WHERE key='$1'" 2>/dev/null || true; }

# tap X Y UNTIL: taps the design point until the log shows UNTIL (a tap the fading logo or a
# busy frame misses is tried again; one the game took is not).
tap() {
  line=$3
  tap_until "$1" "$2" 'grep -q "$line" "$out"'
}

start_game first --data-dir "$data" --config "$dir/config.json" --size 1080x1920
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
# A new player starts on a tutorial picture. The HUD's settings: a pattern moves the mark,
# a tap beside the card closes them. Then the HUD's back control leads home.
expect "the picture's opening overlay is gone" 60 "the tutorial picture did not open"
tap 330 80 "UGameSetting: shown" || fail "the HUD's settings button did not open its settings"
tap 630 1580 "UMskSetting: pattern 2 chosen" || fail "the pattern was not chosen"
tap 540 300 "UGameSetting: closed" || fail "a tap beside the card did not close the settings"
tap 140 80 "Category page 0: New" || fail "back did not show the home screen"
# The day's first home start greets with the daily gift; its close button leads on.
await "UDailyGiftPanel: shown" 30 || fail "the daily gift did not open"
tap 150 80 "UDailyGiftPanel: closed" || fail "the daily gift did not close"
# The collection tab (second to last of the bar) and its achievements button, then back.
tap 700 1835 "CoverPanel: tab BtnCollect shown" || fail "the collection tab did not show"
tap 900 75 "UAchievementPanel: shown" || fail "the achievements button did not open the page"
tap 90 110 "UAchievementPanel: closed" || fail "the achievements page did not close"
# The settings tab, the last of the bar.
tap 1040 1835 "the settings page is shown" || fail "the settings tab did not open the page"
tap 540 380 "USignInPanel: shown" || fail "the row's sign-in button did not open the pop-up"
tap 540 1410 "USignInPanel: signing in" || fail "the provider's button did not ask to sign in"
tap 710 1050 "USignInItem: the row shows the account" || fail "Continue did not sign in"
expect "USignInItem: the sync icon turns" 20 "the sync icon did not turn"
expect "USignInItem: Last synchronize" 60 "the sync did not finish"
items=""
for _ in $(seq 50); do
  echo items >&7
  read -r -t 30 items <&8 || break
  grep -q 'local-tester' <<<"$items" && break
  sleep 0.2
done
grep -q '"VelantrineUsers":\[{' <<<"$items" && grep -q 'local-tester' <<<"$items" ||
  fail "the user item is not in the cloud: $items"
stop_game

# The restart signs in silently and syncs with the settings page never opened.
start_game second --data-dir "$data" --config "$dir/config.json" --size 1080x1920
expect "SilentSignIn start" 30 "the restart did not sign in silently"
expect "Load User Data End" 60 "the restart did not sync"
grep -q "the settings page is shown" "$out" && fail "the settings page was opened"
expect "uLogoLoading Cloded" 30 "the logo screen did not close"
win=$(game_window)
await "UDailyGiftPanel: shown" 30 || fail "the daily gift did not open again"
tap 150 80 "UDailyGiftPanel: closed" || fail "the daily gift did not close"
tap 1040 1835 "the settings page is shown" || fail "the settings tab did not open the page"
# The row's sign-out button, then the tip's.
tap 890 240 "USignInItem: sign-out asked" || fail "sign-out did not ask"
tap 540 1030 "SaveUserData null" || fail "the tip's sign-out did not sign out"
for _ in $(seq 50); do [ -z "$(prefs Sign)" ] && break; sleep 0.1; done
[ -z "$(prefs Sign)" ] || fail "\"Sign\" still holds $(prefs Sign)"
stop_game
echo "$name: ok"
