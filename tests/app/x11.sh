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

# tap_until X Y TEST: clicks the point of window $win until the shell test TEST holds (a tap
# that a fading screen still takes is tried again), waiting up to 3 s after each click.
tap_until() {
  for _ in $(seq 10); do
    xdotool mousemove --window "$win" "$1" "$2" click 1
    for _ in $(seq 30); do
      eval "$3" && return 0
      sleep 0.1
    done
  done
  return 1
}

# await_first_picture SECONDS: a new player's first run opens a tutorial picture at once, the
# game's random pick, through the picture card. Sets $id to it and returns when the painting
# screen is open (the picture's label cache "<GraphID>d" in $data is written) and the card's
# opening overlay has gone (within SECONDS), so that input reaches the picture.
await_first_picture() {
  await "Default Graph [0-9]* builtin_" 10 || fail "the first run opened no tutorial picture"
  id=$(grep -o "Default Graph [0-9]* builtin_[a-z_0-9]*" "$out" | head -n1 | awk '{print $4}')
  for _ in $(seq 300); do [ -e "$data/${id}d" ] && break; sleep 0.1; done
  [ -e "$data/${id}d" ] || fail "the tutorial picture $id did not open for painting"
  await "the picture's opening overlay is gone" "$1" || fail "the opening overlay stayed"
}

# pass_daily_gift X Y: the day's first home start greets with the daily gift; waits for it and
# taps its close button at window point X Y until it has closed.
pass_daily_gift() {
  await "UDailyGiftPanel: shown" 30 || return 1
  tap_until "$1" "$2" 'grep -q "UDailyGiftPanel: closed" "$out"'
}

# home_tab NAME: sets $tab to the design x of the home bar's tab NAME (the tabs share the bar
# evenly, in the order of the game's "Home tabs:" line).
home_tab() {
  local tabs count index
  tabs=$(grep -o "Home tabs:.*" "$out" | head -n1 | sed 's/Home tabs: //')
  count=$(echo "$tabs" | wc -w)
  index=$(echo "$tabs" | tr ' ' '\n' | grep -n "^$1$" | cut -d: -f1)
  [ -n "$index" ] || fail "no $1 tab among: $tabs"
  tab=$((1080 * (2 * index - 1) / (2 * count)))
}
