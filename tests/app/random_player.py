#!/usr/bin/env python3
"""A seeded random player: clicks, drags, wheel turns and Escape presses at random points of
the game's window, through xdotool. Every choice, the pauses included, comes from
random.Random(seed), so a seed plays the same actions again. The seed and every action go to
the log (appended), one line each.

Exits 0 when the time is up, 3 as soon as the game's process has gone (after --skip more
actions a rerun on a restarted game goes on with the same stream of actions)."""
import argparse
import os
import random
import subprocess
import sys
import time


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state not in ("Z", "X")


def point(rng, width, height):
    # A third of the points fall in the top and bottom bands, where the bars and the palette
    # are, so that the player leaves the screen it is on more often than uniform points would.
    band = rng.random()
    x = rng.randrange(width)
    if band < 0.15:
        return x, rng.randrange(height // 10)
    if band < 0.35:
        return x, height - 1 - rng.randrange(height // 8)
    return x, rng.randrange(height)


def next_action(rng, width, height):
    """One action: a tuple of its name, its arguments and the pause after it (s)."""
    kind = rng.choices(["click", "drag", "wheel", "escape", "idle"], [52, 22, 13, 9, 4])[0]
    pause = round(rng.uniform(0.03, 0.25), 3)
    if kind == "click":
        return kind, point(rng, width, height), pause
    if kind == "drag":
        x, y = point(rng, width, height)
        to = (min(max(x + rng.randint(-width // 2, width // 2), 0), width - 1),
              min(max(y + rng.randint(-height // 3, height // 3), 0), height - 1))
        return kind, (x, y, *to, rng.randint(3, 12)), pause
    if kind == "wheel":
        x, y = point(rng, width, height)
        return kind, (x, y, rng.choice((4, 5)), rng.randint(1, 5)), pause
    if kind == "idle":
        return kind, (), round(rng.uniform(0.5, 2.0), 3)
    return kind, (), pause


def xdotool(*args):
    # A window that has just gone answers with an error: the liveness check tells.
    subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=20, check=False)


def play(win, kind, args):
    if kind == "click":
        xdotool("mousemove", "--window", win, *args, "click", 1)
    elif kind == "drag":
        x, y, tx, ty, steps = args
        moves = []
        for i in range(1, steps + 1):
            moves += ["mousemove", "--window", win, x + (tx - x) * i // steps,
                      y + (ty - y) * i // steps, "sleep", 0.02]
        xdotool("mousemove", "--window", win, x, y, "mousedown", 1, *moves, "mouseup", 1)
    elif kind == "wheel":
        x, y, button, notches = args
        xdotool("mousemove", "--window", win, x, y, *(["click", button] * notches))
    elif kind == "escape":
        xdotool("key", "--window", win, "Escape")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--seed", type=int, required=True)
    p.add_argument("--seconds", type=float, required=True)
    p.add_argument("--window", required=True)
    p.add_argument("--pid", type=int, required=True)
    p.add_argument("--size", required=True, help="the window's WxH")
    p.add_argument("--log", required=True)
    p.add_argument("--skip", type=int, default=0, help="actions already played")
    o = p.parse_args()
    width, height = map(int, o.size.split("x"))
    rng = random.Random(o.seed)
    with open(o.log, "a", buffering=1) as log:
        if o.skip == 0:
            log.write(f"seed {o.seed} size {width}x{height}\n")
        n = 0
        while n < o.skip:
            next_action(rng, width, height)
            n += 1
        start = time.monotonic()
        while time.monotonic() - start < o.seconds:
            if not alive(o.pid):
                log.write(f"game gone after {n} actions\n")
                return 3
            kind, args, pause = next_action(rng, width, height)
            n += 1
            log.write(f"{n} {time.monotonic() - start:.2f}s {kind} {' '.join(map(str, args))}\n")
            play(o.window, kind, args)
            time.sleep(pause)
        log.write(f"time up after {n} actions\n")
    return 0 if alive(o.pid) else 3


if __name__ == "__main__":
    sys.exit(main())
