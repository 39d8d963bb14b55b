#!/usr/bin/env bash
# A seeded random player in a real window under Xvfb: for SECONDS it clicks, drags, turns the
# wheel and presses Escape at random points (tests/app/random_player.py), on a fresh data
# folder or on one with progress (a picture completed by the game's own auto-play, one
# started, past the tutorial, the day's gift taken, 500 tokens). It passes when the game
# never crashes and exits cleanly when stopped, logs no error line of its own ("[error] ",
# "[exception] ") and no missing template, and then starts again on the same folder up to its
# first screen without an error. The seed and every action are in
# ACTIONS_DIR/<test>.actions.txt, the game's outputs and its last frame beside them. A
# player's own way out of the game (refusing the privacy terms) is no fault: the game starts
# again on its folder and the same stream of actions goes on.
# Skips (77) without Xvfb, xdotool, python3 or a working window.
#
# usage: random_player_x11.sh TESSERA SEED fresh|progress PROGRESS_SEED ACTIONS_DIR [SECONDS]
set -euo pipefail
tessera=$1
seed=$2
mode=$3
progress_seed=$4
actions_dir=$5
seconds=${6:-60}
name=random-player-$mode-$seed
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11.sh"
command -v python3 >/dev/null || skip "no python3"
source_dir=$(cd "$here/../.." && pwd)
[ -e "$source_dir/resources/StreamingAssets/android/svg/svg/builtin_mandala_7s" ] ||
  skip "the built-in pictures were not imported"
mkdir -p "$actions_dir"
actions="$actions_dir/$name.actions.txt"
rm -f "$actions" "$actions_dir/$name".game*.txt "$actions_dir/$name".play*.png

data="$dir/data"
# No server paths: the game stays offline. Links open in a stand-in that only notes them,
# and saved pictures go to the work folder.
echo '{}' >"$dir/config.json"
mkdir -p "$dir/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened.txt"\n' "$dir" >"$dir/bin/xdg-open"
chmod +x "$dir/bin/xdg-open"
export PATH="$dir/bin:$PATH"
export XDG_PICTURES_DIR="$dir/pictures"
# Under AddressSanitizer a leak fails the exit; the session bus library's own is not the game's.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The game's outputs are kept beside the actions, for a replay.
runs=()
keep() {
  for run in "${runs[@]}"; do
    cp "$dir/$run.txt" "$actions_dir/$name.game-$run.txt" 2>/dev/null || true
  done
}
keep_and_fail() {
  keep
  echo "$name: seed $seed; actions in $actions"
  fail "$1"
}

# The game's own faults in output FILE: its error-level lines, a missing template, and what a
# sanitizer or the C++ runtime prints on a fault.
faults() {
  grep -a -e '^\[error\] ' -e '^\[exception\] ' -e 'Failed to load resource' \
    -e 'AddressSanitizer' -e 'LeakSanitizer' -e 'runtime error:' -e '^terminate called' \
    "$1" | head -20 || true
}

if [ "$mode" = progress ]; then
  mkdir -p "$data"
  # The game paints a picture to its completion headless.
  "$tessera" --headless --size 270x480 --data-dir "$data" --config "$dir/config.json" \
    --autoplay=builtin_mandala_7 >"$dir/seed-autoplay.txt" 2>&1 ||
    fail "auto-play failed: $(tail -5 "$dir/seed-autoplay.txt")"
  "$progress_seed" "$data" >"$dir/seed.txt" 2>&1 || fail "seeding failed: $(cat "$dir/seed.txt")"
fi

x11_start 1024x1024
size=540x960
left=$seconds
played=0
part=0
while :; do
  part=$((part + 1))
  runs+=("play$part")
  : >"$dir/play$part.txt"
  start_game "play$part" --data-dir "$data" --config "$dir/config.json" --size $size \
    --screenshot "$actions_dir/$name.play$part.png"
  expect "uLogoLoading Cloded" 60 "the logo screen did not close"
  win=$(game_window)
  began=$(date +%s)
  status=0
  python3 "$here/random_player.py" --seed "$seed" --seconds "$left" --window "$win" \
    --pid "$game" --size $size --log "$actions" --skip "$played" || status=$?
  [ "$status" -eq 0 ] && break
  [ "$status" -eq 3 ] || keep_and_fail "the random player failed ($status)"
  # The game has gone: only a clean exit the player chose lets the run go on.
  exit_status=0
  wait "$game" || exit_status=$?
  game=""
  [ "$exit_status" -eq 0 ] || keep_and_fail "the game crashed (exit status $exit_status)"
  grep -q "UPrivacypanel: no consent; quitting" "$out" ||
    keep_and_fail "the game quit with no reason of the player's"
  played=$(grep -o "game gone after [0-9]*" "$actions" | tail -n1 | awk '{print $4}')
  left=$((left - ($(date +%s) - began)))
  [ "$left" -gt 0 ] || break
done

if [ -n "$game" ]; then
  kill -TERM "$game"
  exit_status=0
  wait "$game" || exit_status=$?
  game=""
  [ "$exit_status" -eq 0 ] || keep_and_fail "the game did not exit cleanly (status $exit_status)"
fi
for run in "${runs[@]}"; do
  found=$(faults "$dir/$run.txt")
  [ -z "$found" ] || keep_and_fail "the game logged faults in $run:
$found"
done

# The folder it leaves loads cleanly: a headless start reaches the player's first screen, the
# home's pages, or the tutorial picture for a player who never left it, and stops cleanly.
runs+=(reload)
: >"$dir/reload.txt"
start_game reload --headless --size 270x480 --data-dir "$data" --config "$dir/config.json"
await "Ie_CreateGRaphCategoryPageView:\|the picture's opening overlay is gone" 60 ||
  keep_and_fail "the start on the played folder did not reach its first screen"
kill -TERM "$game"
exit_status=0
wait "$game" || exit_status=$?
game=""
[ "$exit_status" -eq 0 ] || keep_and_fail "the start on the played folder failed ($exit_status)"
found=$(faults "$out")
[ -z "$found" ] || keep_and_fail "the start on the played folder logged faults:
$found"
keep
echo "$name: ok, $(grep -c '^[0-9]' "$actions") actions"
