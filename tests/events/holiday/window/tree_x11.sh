#!/usr/bin/env bash
# The tree in a window under Xvfb: once it has opened into its gallery, xdotool's click on a
# photo opens that photo's close-up (logged). Skips (77) without Xvfb, xdotool or a window.
set -euo pipefail
tessera=$1
name=tree-x11
source "$(dirname "$0")/../../../app/x11.sh"
x11_start 360x640

start_game tree
expect "tree-window: photo " 60 "the tree did not open into its gallery"
line=$(grep -m1 "tree-window: photo " "$out")
photo=$(echo "$line" | sed -E 's/.*photo ([^ ]+) at .*/\1/')
x=$(echo "$line" | sed -E 's/.* at ([0-9]+) ([0-9]+).*/\1/')
y=$(echo "$line" | sed -E 's/.* at ([0-9]+) ([0-9]+).*/\2/')
win=$(xdotool search --sync --onlyvisible --name "Tessera Tree" | head -n1)
# Clicked again while the close-up has not opened: a loaded machine may draw the gallery
# later than it logs the photo's place.
tap_until "$x" "$y" "grep -q 'TreeVFXController: photo $photo opened' \"\$out\"" ||
  fail "the click did not open the close-up"
stop_game
echo "tree-x11: ok"
