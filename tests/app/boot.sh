#!/usr/bin/env bash
# Boots the game headless for 400 frames of 1/60 s and checks the start-up sequence, a data
# folder given as a relative path, the clock options and the refusal of bad options.
set -euo pipefail
tessera=$1
version=$2
tessera=$(cd "$(dirname "$tessera")" && pwd)/$(basename "$tessera")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out="$dir/out.txt"
status=0
# The data folder relative to the working folder: every file lands in it, none a level deeper.
(cd "$dir" && "$tessera" --headless --frames 400 --fixed-dt 0.0166667 --data-dir data) >"$out" 2>&1 ||
  status=$?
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
[ -f "$dir/data/MainGraphData.json.bin" ] || fail "no catalogue file in the data folder"
[ -e "$dir/data/data" ] && fail "files went to data/data: $(ls "$dir/data/data")"

# The wall clock starts at --now; its local date is that of TZ.
TZ=Asia/Shanghai "$tessera" --headless --now 2025-12-31T16:30:00Z --frames 2 \
  --data-dir "$dir/tz" >"$out" 2>&1 || fail "the --now run failed"
grep -q "Local date 2026-01-01, time 00:30:00, UTC+08:00" "$out" ||
  fail "16:30 UTC on 31 December was not 1 January in Shanghai"
"$tessera" --headless --debug-date 2030-04-09 --frames 2 --data-dir "$dir/tz" >"$out" 2>&1 ||
  fail "the --debug-date run failed"

"$tessera" --frames x >/dev/null 2>&1 && fail "a bad option was accepted"
for bad in "--now 2025-12-15T09:00:00" "--now 2025-02-30T09:00:00Z" "--debug-date 2030-04-31" \
  "--debug-date tomorrow"; do
  status=0
  # shellcheck disable=SC2086 # one option and its value
  "$tessera" --headless --frames 1 --data-dir "$dir/bad" $bad >"$out" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "$bad was accepted"
  grep -q "takes a" "$out" || fail "$bad gave no reason"
done
[ "$("$tessera" --version)" = "tessera $version" ] || fail "--version does not print the build's version $version"
echo "boot: ok"
