# Shared by the window tests under Xvfb: sourced after `name` is set to the test's name.
# x11_start WxH starts a private X server and exports its DISPLAY; start_game runs $tessera
# with its output in $out; await, expect, game_window, and the exits skip (77) and fail; the
# X server, the game and the work folder $dir go on exit.
skip() {
  echo "$name: skipped: $1"
  exit 77
}
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v xdotool >/dev/null || skip "no xdotool"

dir=$(mktemp -d)
xvfb=""
game=""
out=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

fail() {
  echo "$name: $1"
  [ -n "$out" ] && [ -e "$out" ] && tail -60 "$out"
  exit 1
}

# Xvfb picks a free display and writes its number.
x11_start() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || skip "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$dir/display")"
}

# Waits up to $2 seconds for a line matching $1 in the game's output.
await() {
  for _ in $(seq $(($2 * 10))); do grep -q "$1" "$out" && return 0; sleep 0.1; done
  return 1
}

# Like await; where it times out, a game that could not open a GL window skips, and any
# other fails with $3.
expect() {
  await "$1" "$2" && return 0
  grep -q "running without rendering" "$out" && skip "no GL window under Xvfb"
  fail "$3"
}

# start_game RUN ARGS...: the game in the background, its output in $dir/RUN.txt.
start_game() {
  out="$dir/$1.txt"
  shift
  "$tessera" "$@" >"$out" 2>&1 &
  game=$!
}

# The game's window id.
game_window() {
  xdotool search --sync --onlyvisible --name Tessera | head -n1
}

stop_game() {
  kill -TERM "$game"
  wait "$game" || true
  game=""
}

# open_picture ID X Y: taps the window point of $win until picture ID opens (data folder
# $data). The tap is taken when its click event reaches the analytics log; the painting
# screen is open when the picture's label cache "<GraphID>d" is written, in the frame that
# fits the picture and hands it the input. A tap that the fading logo screen, or the home
# screen coming back, still takes is tried again; a tap the game took is not.
open_picture() {
  for _ in $(seq 10); do
    xdotool mousemove --window "$win" "$2" "$3" click 1
    for _ in $(seq 30); do
      [ -e "$data/$1d" ] && return 0
      grep -qs "ClickGraph_.*$1" "$data/analytics.jsonl" && break
      sleep 0.1
    done
    if grep -qs "ClickGraph_.*$1" "$data/analytics.jsonl"; then
      for _ in $(seq 300); do [ -e "$data/$1d" ] && return 0; sleep 0.1; done
      return 1
    fi
  done
  return 1
}
