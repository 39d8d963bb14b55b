#!/usr/bin/env bash
# Headless auto-play of one built-in picture through the home screen: it is painted to its
# completion and leaves its fill file and its 512 x 512 snapshot, and a second start plays it
# as painted already; a run stopped half-way writes a screenshot of the painting screen; an
# unknown picture makes the run fail.
set -euo pipefail
tessera=$1
id=builtin_mandala_7
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -e "$source_dir/resources/StreamingAssets/android/svg/svg/${id}s" ]; then
  echo "autoplay: skipped, the built-in pictures were not imported"
  exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out="$dir/out.txt"
fail() { echo "autoplay: $1"; tail -40 "$out"; exit 1; }

status=0
"$tessera" --headless --size 270x480 --autoplay=$id --data-dir "$dir/data" >"$out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "autoplay: 1 completed, 0 not completed" "$out" || fail "the picture was not completed"
[ -s "$dir/data/paint_${id}.bin" ] || fail "no fill file"
snapshot="$dir/data/${id}c.png"
[ -s "$snapshot" ] || fail "no snapshot"
# The PNG header's width and height, big-endian after the signature and the chunk head.
[ "$(od -An -tx1 -j16 -N8 "$snapshot" | tr -d ' \n')" = "0000020000000200" ] ||
  fail "the snapshot is not 512 x 512"

status=0
"$tessera" --headless --size 270x480 --autoplay=$id --data-dir "$dir/data" >"$out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "second start: exit status $status"
grep -q "autoplay: $id is painted already" "$out" || fail "the second start did not count it painted"

status=0
"$tessera" --headless --size 270x480 --autoplay=$id --frames 550 --screenshot "$dir/half.png" \
  --data-dir "$dir/half" >"$out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "half-way run: exit status $status"
[ -s "$dir/half.png" ] || fail "no half-way screenshot"
grep -q "completed, " "$out" && fail "the half-way run was not stopped early"

status=0
"$tessera" --headless --size 270x480 --autoplay=no_such_picture --data-dir "$dir/none" \
  >"$out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "an unknown picture gave exit status $status"
grep -q "not completed" "$out" || fail "no reason for the failure"
echo "autoplay: ok"
