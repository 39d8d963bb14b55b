#!/usr/bin/env bash
# Runs the game headless for 30 frames and checks the PNG of the boot screen it writes.
set -euo pipefail
tessera=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out="$dir/out.txt"
status=0
"$tessera" --headless --frames 30 --size 270x480 --screenshot "$dir/out.png" --data-dir "$dir/data" \
  >"$out" 2>&1 || status=$?
fail() { echo "screenshot: $1"; cat "$out"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
[ -s "$dir/out.png" ] || fail "no PNG written"
[ "$(head -c 8 "$dir/out.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
# IHDR: width and height, big-endian, at bytes 16..23.
[ "$(od -An -j16 -N8 -tx1 "$dir/out.png" | tr -d ' \n')" = "0000010e000001e0" ] || fail "not 270x480"
"$tessera" --size 12 --frames 1 >/dev/null 2>&1 && fail "a bad size was accepted"
echo "screenshot: ok"
