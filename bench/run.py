#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the game against a bare Qt 6 program of the same shape, from outside.

Both programs run alternately, RUNS times each, in one Xvfb of 1280 x 1024 with no session bus (so
no accessibility bus either). Every run is one yamanero-xprobe: it starts the program, pastes a
long nickname into its dialog, presses Enter and watches the X server for the windows mapping and
being drawn, then reads the program's memory and context switches from /proc. The game takes no
hooks of any kind: what is measured is what a desktop sees.

    python3 bench/run.py [--build-dir build] [--runs 7]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Targets of the benchmark; a figure that misses one is marked.
MAX_MAPPED_RATIO = 1.10
MAX_RSS_OVER_BASELINE_MIB = 3.0
MAX_FRIEND_BOX_S = 0.100
MAX_SOAK_GROWTH_MIB = 1.0
NAME_LENGTH = 10000


def start_xvfb(workdir):
    """A fresh Xvfb on a free display number; returns (process, display)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start (see its log)")
    return xvfb, ":" + number


def program_environment(display, workdir):
    """The same environment for both programs: our Xvfb, a UTF-8 locale, and no session bus.

    An unset DBUS_SESSION_BUS_ADDRESS would let libdbus autolaunch a bus on the X display, so the
    address points at a socket that is not there."""
    env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "DBUS_", "XDG_"))}
    runtime = os.path.join(workdir, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update({
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "QT_ACCESSIBILITY": "0",
        "NO_AT_BRIDGE": "1",
        "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(workdir, "no-session-bus"),
        "XDG_RUNTIME_DIR": runtime,
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
    })
    return env


def probe(xprobe, program, env, click_friend, log):
    command = [xprobe, "--name-length", str(NAME_LENGTH)]
    if click_friend:
        command.append("--click-friend")
    command += ["--", program]
    result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=log, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit("%s: the probe failed (exit %d); see %s" % (program, result.returncode, log.name))
    figures = {}
    for line in result.stdout.splitlines():
        key, value = line.split()
        figures[key] = float(value)
    if figures.get("pasted_bytes") != NAME_LENGTH:
        sys.exit("%s: the nickname was not pasted" % program)
    return figures


def soak(build_dir, env, log):
    """RSS growth from game 100 to game 1,000, from the soak program's own lines, or None."""
    soak_program = os.path.join(build_dir, "tests", "yamanero-soak")
    if not os.access(soak_program, os.X_OK):
        return None, "no %s" % soak_program
    result = subprocess.run([soak_program], env=env, stdout=subprocess.PIPE, stderr=log, text=True, timeout=600)
    rss = {}
    for line in result.stdout.splitlines():
        words = line.split()
        if len(words) == 4 and words[0] == "game" and words[2] == "rss_kib":
            rss[int(words[1])] = int(words[3])
    if result.returncode != 0 or 100 not in rss or 1000 not in rss:
        return None, "the soak program gave no figures for games 100 and 1000 (exit %d)" % result.returncode
    return (rss[1000] - rss[100]) / 1024.0, "game 100: %.1f MiB, game 1000: %.1f MiB" % (
        rss[100] / 1024.0, rss[1000] / 1024.0)


def verdict(met):
    return "met" if met else "MISSED"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build", help="where the game and bench/ were built (default: build)")
    parser.add_argument("--runs", type=int, default=7, help="runs of each program (default: 7)")
    args = parser.parse_args()

    game = os.path.abspath(os.path.join(args.build_dir, "yamanero"))
    baseline = os.path.abspath(os.path.join(args.build_dir, "bench", "yamanero-baseline"))
    xprobe = os.path.abspath(os.path.join(args.build_dir, "bench", "yamanero-xprobe"))
    for path in (game, baseline, xprobe):
        if not os.access(path, os.X_OK):
            sys.exit("missing %s: build first (make build BUILD_DIR=%s)" % (path, args.build_dir))
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (apt-get install xvfb)")

    workdir = tempfile.mkdtemp(prefix="yamanero-bench-")
    xvfb, display = start_xvfb(workdir)
    log = open(os.path.join(workdir, "programs.log"), "w")
    try:
        env = program_environment(display, workdir)
        print("Yamanero benchmark: %d runs each, alternating, Xvfb %s 1280x1024, no session bus, %d-character "
              "nickname pasted" % (args.runs, display, NAME_LENGTH))
        print("  game:     %s" % game)
        print("  baseline: %s" % baseline)
        sys.stdout.flush()
        # One untimed run of each first: font caches and the page cache are warm for every timed run.
        probe(xprobe, game, env, True, log)
        probe(xprobe, baseline, env, False, log)
        runs = {"game": [], "baseline": []}
        for number in range(1, args.runs + 1):
            runs["game"].append(probe(xprobe, game, env, True, log))
            runs["baseline"].append(probe(xprobe, baseline, env, False, log))
            g, b = runs["game"][-1], runs["baseline"][-1]
            print("  run %d: dialog %.1f/%.1f ms, window %.1f/%.1f ms, paint %.1f/%.1f ms, RSS %.1f/%.1f MiB, "
                  "friend's box %.1f ms (game/baseline)" % (
                      number, g["dialog_mapped_s"] * 1e3, b["dialog_mapped_s"] * 1e3, g["window_mapped_s"] * 1e3,
                      b["window_mapped_s"] * 1e3, g["first_paint_s"] * 1e3, b["first_paint_s"] * 1e3,
                      g["rss_kib"] / 1024, b["rss_kib"] / 1024, g["friend_box_mapped_s"] * 1e3))
            sys.stdout.flush()
        growth, soak_note = soak(args.build_dir, env, log)
    finally:
        log.close()
        xvfb.terminate()
        xvfb.wait()

    def median(program, key):
        return statistics.median(run[key] for run in runs[program])

    def row(label, key, scale, unit, target=None):
        g, b = median("game", key), median("baseline", key)
        ratio = g / b if b else float("nan")
        line = "%-36s %10.1f %-4s %10.1f %-4s %7.2fx" % (label, g * scale, unit, b * scale, unit, ratio)
        if target is not None:
            line += "   target <= %.2fx: %s" % (target, verdict(ratio <= target))
        print(line)

    print()
    print("Medians of %d runs                       Game            Baseline      Ratio" % args.runs)
    row("exec to nickname dialog mapped", "dialog_mapped_s", 1e3, "ms", MAX_MAPPED_RATIO)
    row("Enter to game window mapped", "window_mapped_s", 1e3, "ms", MAX_MAPPED_RATIO)
    row("Enter to game window first paint", "first_paint_s", 1e3, "ms")
    g_rss, b_rss = median("game", "rss_kib") / 1024, median("baseline", "rss_kib") / 1024
    print("%-36s %10.1f MiB  %10.1f MiB  %+6.1f MiB  target <= +%.1f MiB: %s" % (
        "RSS after the sweep", g_rss, b_rss, g_rss - b_rss, MAX_RSS_OVER_BASELINE_MIB,
        verdict(g_rss - b_rss <= MAX_RSS_OVER_BASELINE_MIB)))
    print("%-36s %10.1f MiB  %10.1f MiB  %+6.1f MiB" % (
        "  of which heap and stacks", median("game", "rss_anon_kib") / 1024, median("baseline", "rss_anon_kib") / 1024,
        (median("game", "rss_anon_kib") - median("baseline", "rss_anon_kib")) / 1024))
    print("%-36s %10.1f MiB  %10.1f MiB  %+6.1f MiB" % (
        "  of which mapped files", median("game", "rss_file_kib") / 1024, median("baseline", "rss_file_kib") / 1024,
        (median("game", "rss_file_kib") - median("baseline", "rss_file_kib")) / 1024))
    g_ctx, b_ctx = median("game", "ctxsw_per_s"), median("baseline", "ctxsw_per_s")
    worst_ctx = max(run["ctxsw_per_s"] for run in runs["game"])
    print("%-36s %10.1f /s   %10.1f /s   (worst game run %.1f/s)  target 0: %s" % (
        "context switches, question waiting", g_ctx, b_ctx, worst_ctx, verdict(worst_ctx == 0)))
    print()
    print("Game alone")
    friend = median("game", "friend_box_mapped_s")
    print("%-36s %10.1f ms   (first paint %.1f ms, worst %.1f ms)  target <= %d ms: %s" % (
        "click on phone marker to box mapped", friend * 1e3, median("game", "friend_box_first_paint_s") * 1e3,
        max(run["friend_box_mapped_s"] for run in runs["game"]) * 1e3, MAX_FRIEND_BOX_S * 1e3,
        verdict(friend <= MAX_FRIEND_BOX_S)))
    if growth is None:
        print("%-36s not measured: %s" % ("RSS growth, games 100 to 1000", soak_note))
    else:
        print("%-36s %+10.2f MiB  (%s)  target <= %.1f MiB: %s" % (
            "RSS growth, games 100 to 1000", growth, soak_note, MAX_SOAK_GROWTH_MIB,
            verdict(growth <= MAX_SOAK_GROWTH_MIB)))
    shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
