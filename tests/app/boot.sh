#!/usr/bin/env bash
# Boots the game headless for 400 frames of 1/60 s and checks the start-up sequence.
set -euo pipefail
tessera=$1
version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out="$dir/out.txt"
status=0
"$tessera" --headless --frames 400 --fixed-dt 0.0166667 --data-dir "$dir/data" >"$out" 2>&1 || status=$?
fail() { echo "boot: $1"; cat "$out"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "waiting for manager WaitForInitializationAsync" "$out" || fail "the boot scene did not start the sequencer"
# The modules take part of the 5 s (the SDK stand-ins answer from threads, and frames run
# unthrottled meanwhile, so on a loaded machine that part grows); the rest is padding.
grep -Eq "加载模块过快，需要等待:[0-4]\.[0-9]" "$out" || fail "the run was not padded to 5 s"
grep -q "TKAudio加载成功" "$out" || fail "the audio player did not start"
grep -q "所有模块加载完成，开始执行其他操作..." "$out" || fail "the sequencer did not complete"
grep -q "第一个场景卸载完成" "$out" || fail "the boot scene was not unloaded"
[ -f "$dir/data/settings.sqlite" ] || fail "no settings database in the data folder"
"$tessera" --frames x >/dev/null 2>&1 && fail "a bad option was accepted"
[ "$("$tessera" --version)" = "tessera $version" ] || fail "--version does not print the build's version $version"
echo "boot: ok"
