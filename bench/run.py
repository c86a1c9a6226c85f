#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the game against two floors of Qt 6 programs, from outside, and judges every figure.

The floors: a bare Qt program of the same shape (an input dialog, then one window showing the
picture), and a plain Qt window like for like with the game's (the same menu bar, picture and
labels in the same fonts and texts, all plain QLabels). The three run in rounds, RUNS rounds, in
one Xvfb of 1280 x 1024 with no session bus (so no accessibility bus either), each round in another
order. Every run is one yamanero-xprobe: it starts the program, pastes a long nickname into its
dialog, presses Enter and watches the X server for the windows mapping and being drawn, then reads
the program's memory and context switches from /proc. The game takes no hooks of any kind: what is
measured is what a desktop sees.

Start-up times scatter far more from run to run than memory does, so besides the RUNS full rounds
there are START_RUNS short ones, which stop each program once its window is drawn: the three
start-up figures are judged on all the rounds, the memory, the context switches and the friend's
box on the full rounds alone. A round pairs the game with the floors run next to it, so that a
slow moment of the machine slows both sides of a pair. Each ratio is judged on the median of its per-round ratios, with a bootstrap
confidence interval of that median: "met" when the whole interval is within the target, "MISSED"
when the whole interval is beyond it, and otherwise "too close to call" at this number of rounds,
with the number of rounds that would likely decide it.

In a full round the game and the plain labels then play one game each, driven by the probe as a
player: each interaction (a press, a release, OK, Yes, a lifeline marker, File > Exit) is timed from
its input to the frame that shows its answer, and judged as a ratio of the game to the plain labels
of the same round, on the rounds in which the game reached it.

    python3 bench/run.py [--build-dir build] [--runs 21] [--start-runs 60]
"""

import argparse
import math
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

# Targets of the benchmark.
MAX_MAPPED_RATIO = 1.10
MAX_FIRST_PAINT_RATIO = 1.25
MAX_FIRST_PAINT_RATIO_LIKE_FOR_LIKE = 1.10
MAX_RSS_OVER_BASELINE_MIB = 3.0
MAX_FRIEND_BOX_S = 0.100
MAX_INTERACTION_RATIO = 1.10
MAX_SOAK_GROWTH_MIB = 1.0
NAME_LENGTH = 10000
DEFAULT_RUNS = 21
DEFAULT_START_RUNS = 60
# A short round's programs go as soon as their window has been drawn.
SHORT = ["--settle", "0", "--idle", "0"]

# The confidence interval: 95 %, from a fixed number of resamples drawn with a fixed seed, so that
# the same figures always give the same interval and the same verdict.
CONFIDENCE = 0.95
RESAMPLES = 4000
SEED = 20261224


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
    """The same environment for every program: our Xvfb, a UTF-8 locale, and no session bus.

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


class Program:
    """One of the programs the rounds run, with the probe's options for it."""

    def __init__(self, key, label, path, options):
        self.key, self.label, self.path, self.options = key, label, path, options


# What a player does once a question waits, as yamanero-xprobe --play times it: the probe's key,
# then what the table calls it. Each runs from the input to the frame that shows its answer.
INTERACTIONS = [
    ("press_yellow_s", "press on a choice to its yellow"),
    ("release_right_s", "release to \"Tama!\" drawn"),
    ("ok_right_s", "OK on \"Tama!\" to next question, rung"),
    ("release_wrong_s", "release to the wrong answer's box drawn"),
    ("yes_opening_s", "Yes to play again to the opening look"),
    ("fifty_box_drawn_s", "50-50 marker to its box drawn"),
    ("fifty_hidden_s", "OK on 50-50 to two choices gone"),
    ("audience_box_drawn_s", "audience marker to its box drawn"),
    ("friend_box_drawn_s", "phone marker to friend's box drawn"),
    ("used_box_drawn_s", "used marker to its warning drawn"),
    ("exit_s", "File > Exit to the process ended"),
]
# A run that fails (a step timed out on a loaded machine) is run again, this many times at most.
RETRIES = 2


def probe(xprobe, program, env, log, short=False):
    options = SHORT if short else program.options
    command = [xprobe, "--name-length", str(NAME_LENGTH)] + options + ["--", program.path]
    for attempt in range(RETRIES + 1):
        result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=log, text=True, timeout=180)
        if result.returncode == 0:
            break
        log.write("%s: the probe failed (exit %d), attempt %d\n" % (program.path, result.returncode, attempt + 1))
        log.flush()
    else:
        sys.exit("%s: the probe failed (exit %d); see %s" % (program.path, result.returncode, log.name))
    figures = {}
    for line in result.stdout.splitlines():
        key, value = line.split()
        figures[key] = float(value)
    log.write("%s: %s\n" % (program.key, " ".join("%s=%g" % item for item in sorted(figures.items()))))
    log.flush()
    if figures.get("pasted_bytes") != NAME_LENGTH:
        sys.exit("%s: the nickname was not pasted" % program.path)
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


def median_interval(values):
    """The median of the values and a bootstrap confidence interval of it, (low, high)."""
    rng = random.Random(SEED)
    count = len(values)
    medians = sorted(statistics.median(rng.choices(values, k=count)) for _ in range(RESAMPLES))
    tail = (1.0 - CONFIDENCE) / 2.0
    low = medians[int(math.floor(tail * RESAMPLES))]
    high = medians[int(math.ceil((1.0 - tail) * RESAMPLES)) - 1]
    return statistics.median(values), low, high


def judge(median, low, high, target, rounds):
    """"met", "MISSED" or "too close to call", for a figure that must stay at or under its target."""
    if high <= target:
        return "met"
    if low > target:
        return "MISSED"
    distance = abs(median - target)
    half_width = (high - low) / 2.0
    if distance == 0 or half_width == 0:
        return "too close to call at %d runs: it sits on its target" % rounds
    # The interval narrows as one over the square root of the rounds; it decides once its half
    # width is smaller than the distance of the median from the target.
    needed = int(math.ceil(rounds * (half_width / distance) ** 2 * 1.2))
    return "too close to call at %d runs (about %d would decide)" % (rounds, max(needed, rounds + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build", help="where the game and bench/ were built (default: build)")
    parser.add_argument("--runs", type=int, default=DEFAULT_RUNS,
                        help="full rounds of the three programs (default: %d)" % DEFAULT_RUNS)
    parser.add_argument("--start-runs", type=int, default=DEFAULT_START_RUNS,
                        help="short rounds more, for the start-up figures only (default: %d)" % DEFAULT_START_RUNS)
    args = parser.parse_args()
    if args.runs < 2:
        sys.exit("--runs: at least 2 rounds")
    if args.start_runs < 0:
        sys.exit("--start-runs: none or more")

    def built(*parts):
        return os.path.abspath(os.path.join(args.build_dir, *parts))

    xprobe = built("bench", "yamanero-xprobe")
    # The game stays until its sweep is over and a question waits, then has its friend called.
    # The floors have no sweep: their memory stays the same from the moment they are drawn, so a
    # short stay is enough, and the plain labels are only timed.
    # The plain labels then play the same game as the game does, the same inputs answered in plain Qt.
    programs = [
        Program("game", "Game", built("yamanero"), ["--play"]),
        Program("baseline", "Bare Qt", built("bench", "yamanero-baseline"), ["--settle", "2", "--idle", "0.5"]),
        Program("plain", "Plain labels", built("bench", "yamanero-plain-labels"),
                ["--settle", "1.5", "--idle", "0.5", "--play"]),
    ]
    for path in [xprobe] + [program.path for program in programs]:
        if not os.access(path, os.X_OK):
            sys.exit("missing %s: build first (make build BUILD_DIR=%s)" % (path, args.build_dir))
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (apt-get install xvfb)")

    # Other work on the machine takes cores from a run now and then, which shows as a slow round.
    # At a higher priority (root may take one) the X server, the probe and the programs, which
    # inherit it, are set aside for it less often; what they do is the same.
    try:
        os.setpriority(os.PRIO_PROCESS, 0, -10)
        priority = "nice -10"
    except OSError:
        priority = "normal priority (a higher one needs root)"

    workdir = tempfile.mkdtemp(prefix="yamanero-bench-")
    # Every run's figures, and what any program said, are kept here after the run.
    log_path = os.path.join(tempfile.gettempdir(), "yamanero-bench-programs.log")
    xvfb, display = start_xvfb(workdir)
    log = open(log_path, "w")
    runs = {program.key: [] for program in programs}
    starts = {program.key: [] for program in programs}
    try:
        env = program_environment(display, workdir)
        print("Yamanero benchmark: %d full and %d short rounds of three programs, each round in another order, "
              "Xvfb %s 1280x1024, no session bus, %d-character nickname pasted, %s" % (
                  args.runs, args.start_runs, display, NAME_LENGTH, priority))
        for program in programs:
            print("  %-13s %s" % (program.label + ":", program.path))
        sys.stdout.flush()
        # One untimed run of each first: font caches and the page cache are warm for every timed run.
        for program in programs:
            probe(xprobe, program, env, log)
        for number in range(args.runs):
            order = programs[number % 3:] + programs[:number % 3]
            for program in order:
                runs[program.key].append(probe(xprobe, program, env, log))
            g, b, p = runs["game"][-1], runs["baseline"][-1], runs["plain"][-1]
            print("  round %2d (%s): dialog %.1f/%.1f/%.1f ms, window %.1f/%.1f/%.1f ms, paint %.1f/%.1f/%.1f ms, "
                  "RSS %.1f/%.1f MiB, friend's box %.1f/%.1f ms, %s" % (
                      number + 1, ", ".join(program.key for program in order),
                      g["dialog_mapped_s"] * 1e3, b["dialog_mapped_s"] * 1e3, p["dialog_mapped_s"] * 1e3,
                      g["window_mapped_s"] * 1e3, b["window_mapped_s"] * 1e3, p["window_mapped_s"] * 1e3,
                      g["first_paint_s"] * 1e3, b["first_paint_s"] * 1e3, p["first_paint_s"] * 1e3,
                      g["rss_kib"] / 1024, b["rss_kib"] / 1024, g["friend_box_drawn_s"] * 1e3,
                      p["friend_box_drawn_s"] * 1e3, "right first" if "release_right_s" in g else "wrong first"))
            sys.stdout.flush()
        for number in range(args.start_runs):
            order = programs[number % 3:] + programs[:number % 3]
            for program in order:
                starts[program.key].append(probe(xprobe, program, env, log, short=True))
            if (number + 1) % 10 == 0 or number + 1 == args.start_runs:
                print("  short rounds: %d of %d" % (number + 1, args.start_runs))
                sys.stdout.flush()
        growth, soak_note = soak(args.build_dir, env, log)
    finally:
        log.close()
        xvfb.terminate()
        xvfb.wait()

    rounds = args.runs
    start_rounds = args.runs + args.start_runs
    # The start-up figures of every round, full and short.
    every = {key: runs[key] + starts[key] for key in runs}

    def median(key, name, of=runs):
        return statistics.median(run[name] for run in of[key])

    def ratio_row(label, name, floor, target):
        ratios = [g[name] / f[name] for g, f in zip(every["game"], every[floor]) if f[name] > 0]
        mid, low, high = median_interval(ratios)
        print("%-40s %9.1f ms %9.1f ms  %5.2fx [%4.2f-%4.2f]  <= %.2fx  %s" % (
            label, median("game", name, every) * 1e3, median(floor, name, every) * 1e3, mid, low, high, target,
            judge(mid, low, high, target, start_rounds)))

    print()
    print("%d rounds for the start-up figures, %d full rounds for the rest; ratios are medians of the per-round "
          "ratios, [95%% bootstrap interval]" % (start_rounds, rounds))
    print("%-40s %12s %12s  %-19s %-7s %s" % ("Figure", "Game", "Floor", "Ratio", "Target", "Verdict"))
    ratio_row("exec to nickname dialog mapped", "dialog_mapped_s", "baseline", MAX_MAPPED_RATIO)
    ratio_row("Enter to game window mapped", "window_mapped_s", "baseline", MAX_MAPPED_RATIO)
    ratio_row("Enter to first paint, bare Qt floor", "first_paint_s", "baseline", MAX_FIRST_PAINT_RATIO)
    ratio_row("Enter to first paint, plain labels floor", "first_paint_s", "plain", MAX_FIRST_PAINT_RATIO_LIKE_FOR_LIKE)

    rss_over = [(g["rss_kib"] - b["rss_kib"]) / 1024 for g, b in zip(runs["game"], runs["baseline"])]
    mid, low, high = median_interval(rss_over)
    print("%-40s %8.1f MiB %8.1f MiB  %+5.1f MiB [%+.1f/%+.1f]  <= +%.1f MiB  %s" % (
        "RSS after the sweep, over bare Qt", median("game", "rss_kib") / 1024, median("baseline", "rss_kib") / 1024,
        mid, low, high, MAX_RSS_OVER_BASELINE_MIB, judge(mid, low, high, MAX_RSS_OVER_BASELINE_MIB, rounds)))
    for label, name in (("  of which heap and stacks", "rss_anon_kib"), ("  of which mapped files", "rss_file_kib")):
        print("%-40s %8.1f MiB %8.1f MiB  %+5.1f MiB" % (
            label, median("game", name) / 1024, median("baseline", name) / 1024,
            (median("game", name) - median("baseline", name)) / 1024))
    worst_ctx = max(run["ctxsw_per_s"] for run in runs["game"])
    print("%-40s %9.1f /s %9.1f /s  worst game run %.1f/s   target 0  %s" % (
        "context switches, question waiting", median("game", "ctxsw_per_s"), median("baseline", "ctxsw_per_s"),
        worst_ctx, "met" if worst_ctx == 0 else "MISSED"))
    print("%-40s %12d %12d  (bare Qt; plain labels %d)" % (
        "threads once the window is drawn", median("game", "threads_at_first_paint"),
        median("baseline", "threads_at_first_paint"), median("plain", "threads_at_first_paint")))

    print()
    print("What a player does once a question waits, game against plain labels (%d full rounds; a figure that "
          "a round's game did not reach is paired in fewer), from the input to the frame that shows the answer"
          % rounds)
    print("%-40s %12s %12s  %-19s %-7s %s" % ("Interaction", "Game", "Floor", "Ratio", "Target", "Verdict"))
    for name, label in INTERACTIONS:
        pairs = [(g[name], f[name]) for g, f in zip(runs["game"], runs["plain"]) if name in g and f.get(name, 0) > 0]
        if len(pairs) < 2:
            print("%-40s not reached in %d rounds" % (label, rounds))
            continue
        ratios = [g / f for g, f in pairs]
        mid, low, high = median_interval(ratios)
        print("%-40s %9.2f ms %9.2f ms  %5.2fx [%4.2f-%4.2f]  <= %.2fx  %s%s" % (
            label, statistics.median(g for g, _ in pairs) * 1e3, statistics.median(f for _, f in pairs) * 1e3,
            mid, low, high, MAX_INTERACTION_RATIO, judge(mid, low, high, MAX_INTERACTION_RATIO, len(pairs)),
            "" if len(pairs) == rounds else " (%d rounds)" % len(pairs)))

    print()
    print("Game alone")
    mid, low, high = median_interval([run["friend_box_mapped_s"] for run in runs["game"]])
    print("%-40s %9.1f ms [%.1f-%.1f] (first paint %.1f ms)  <= %d ms  %s" % (
        "click on phone marker to box mapped", mid * 1e3, low * 1e3, high * 1e3,
        median("game", "friend_box_drawn_s") * 1e3, MAX_FRIEND_BOX_S * 1e3,
        judge(mid, low, high, MAX_FRIEND_BOX_S, rounds)))
    if growth is None:
        print("%-40s not measured: %s" % ("RSS growth, games 100 to 1000", soak_note))
    else:
        print("%-40s %+9.2f MiB (%s)  <= %.1f MiB  %s" % (
            "RSS growth, games 100 to 1000", growth, soak_note, MAX_SOAK_GROWTH_MIB,
            "met" if growth <= MAX_SOAK_GROWTH_MIB else "MISSED"))
    shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
