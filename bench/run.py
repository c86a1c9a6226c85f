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
slow moment of the machine slows both sides of a pair. Each ratio is judged on the median of its
per-round ratios, with a bootstrap confidence interval of that median: "met" when the whole
interval is within the target, "MISSED" when the whole interval is beyond it.

In a full round the game and the plain labels then play one game each, driven by the probe as a
player: each interaction (a press, a release, OK, Yes, a lifeline marker, File > Exit) is timed from
its input to the frame that shows its answer, and judged as a ratio of the game to the plain labels
of the same round, on the rounds in which the game reached it.

COLD_RUNS cold rounds start the game and the bare program from a cold page cache: before each run,
every file either of them maps (their shared Qt libraries included) is taken out of the cache with
vmtouch -e, and the two are judged like the warm start.

A figure that its interval does not decide after the planned rounds gets more rounds of the kind it
is judged on, up to twice the planned rounds, looked at again on a fixed plan of looks (LOOKS); only
after the last look is it "too close to call". How the looks keep the error at 5 % is told where
LOOKS is set.

    python3 bench/run.py [--build-dir build] [--runs 21] [--start-runs 60] [--cold-runs 100] [--display N]
"""

import argparse
import math
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Targets of the benchmark.
MAX_MAPPED_RATIO = 1.10
MAX_FIRST_PAINT_RATIO = 1.25
MAX_FIRST_PAINT_RATIO_LIKE_FOR_LIKE = 1.10
MAX_COLD_RATIO = 1.10
MAX_RSS_OVER_BASELINE_MIB = 3.0
MAX_FRIEND_BOX_S = 0.100
MAX_INTERACTION_RATIO = 1.10
MAX_SOAK_GROWTH_MIB = 1.0
NAME_LENGTH = 10000
DEFAULT_RUNS = 21
DEFAULT_START_RUNS = 60
DEFAULT_COLD_RUNS = 100
# A short round's programs go as soon as their window has been drawn.
SHORT = ["--settle", "0", "--idle", "0"]

# The looks at the figures: after the planned rounds (1), then after half as many again (1.5) and
# after twice as many (2), of each kind of round a figure is judged on. A figure takes the verdict
# of the first look that decides it and keeps it; the estimate of how many rounds would decide it
# only tells which of the later looks to run to, so a look it does not need is skipped.
#
# Every look at a growing set of rounds is another chance to be wrong, so one 95 % interval a
# look would be wrong more often than 5 % over the run. The looks are planned before the run, in
# rounds, and share the 5 % between them: each is a 1 - 5 %/3 (98.3 %) interval. Whatever the
# estimate picks, whichever looks are skipped and however much the looks' rounds overlap, the
# chance that any of a figure's looks is wrong is at most the sum of theirs (the union bound), 5 %.
# Sizing one extension from the first look's estimate and judging it at 95 % again would not hold
# it: the second look's size would then depend on the first look's figures, and the two looks
# together are wrong more often than either. The cost of the plan is an interval a fifth wider
# than one 95 % look's, which the extension pays for in rounds.
LOOKS = (1.0, 1.5, 2.0)
ERROR = 0.05
CONFIDENCE = 1.0 - ERROR / len(LOOKS)
# The interval: a bootstrap of the median, from a fixed number of resamples drawn with a fixed
# seed, so that the same figures always give the same interval and the same verdict.
RESAMPLES = 4000
SEED = 20261224


def start_xvfb(workdir, number=None):
    """A fresh Xvfb on the display number given, or else on a free one; returns (process, display)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb"] + ([":%d" % number] if number is not None else []) + ["-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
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


def probe(xprobe, program, env, log, options=None):
    """One run of the program under the probe, with its own options unless others are given."""
    options = program.options if options is None else options
    command = [xprobe, "--name-length", str(NAME_LENGTH)] + options + ["--", program.path]
    failures = []
    for attempt in range(RETRIES + 1):
        # What the probe and the program say goes to a file, not a pipe: a program that outlived
        # its probe would hold a pipe open.
        with tempfile.TemporaryFile("w+") as said_file:
            result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=said_file, text=True,
                                    timeout=180)
            said_file.seek(0)
            said = said_file.read()
        log.write(said)
        if result.returncode == 0:
            break
        # The probe's last word is what went wrong; the next run's log would no longer hold it.
        said = (said.strip().splitlines() or ["(nothing)"])[-1]
        failures.append("attempt %d, exit %d: %s" % (attempt + 1, result.returncode, said))
        log.write("%s: the probe failed, %s\n" % (program.path, failures[-1]))
        log.flush()
    else:
        sys.exit("%s: the probe failed:\n  %s\n(see %s)" % (program.path, "\n  ".join(failures), log.name))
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
    """The median of the values and a bootstrap interval of it at a look's confidence, (low, high)."""
    rng = random.Random(SEED)
    count = len(values)
    medians = sorted(statistics.median(rng.choices(values, k=count)) for _ in range(RESAMPLES))
    tail = (1.0 - CONFIDENCE) / 2.0
    low = medians[int(math.floor(tail * RESAMPLES))]
    high = medians[int(math.ceil((1.0 - tail) * RESAMPLES)) - 1]
    return statistics.median(values), low, high


class Figure:
    """One figure that must stay at or under its target: its row's label, the kind of round it is
    judged on ("start": full and short rounds, "full", "cold"), how its values (one a round) and
    the front of its row are made from the rounds run so far, and once judged its row."""

    def __init__(self, label, kind, target, values, row):
        self.label, self.kind, self.target, self.values, self.row = label, kind, target, values, row
        self.outcome = None

    def look(self, number, rounds):
        """Judges the figure at look number, with rounds of its kind run. None once it is judged;
        otherwise about how many rounds of its kind would decide it."""
        values = self.values()
        last = number == len(LOOKS) - 1
        if len(values) < 2:
            if last:
                self.outcome = "%-40s not reached in %d rounds" % (self.label, rounds)
                return None
            return math.inf
        mid, low, high = median_interval(values)
        where = "look %d of %d, %d rounds" % (number + 1, len(LOOKS), len(values))
        if high <= self.target:
            verdict = "met (%s)" % where
        elif low > self.target:
            verdict = "MISSED (%s)" % where
        else:
            distance = abs(mid - self.target)
            half_width = (high - low) / 2.0
            # The interval narrows as one over the square root of the rounds; it decides once its
            # half width is smaller than the distance of the median from the target. A figure that
            # a round may not reach counts in rounds of its kind all the same.
            needed = math.inf if distance == 0 or half_width == 0 else math.ceil(
                len(values) * (half_width / distance) ** 2 * 1.2)
            if not last:
                return needed * rounds / len(values)
            if needed == math.inf:
                verdict = "too close to call (%s): it sits on its target" % where
            else:
                verdict = "too close to call (%s; about %d would decide)" % (where, max(needed, len(values) + 1))
        self.outcome = "%s  %s" % (self.row(mid, low, high), verdict)
        return None


def evict(files):
    """Takes the files out of the page cache; returns the share of their pages still in it after,
    which are those that running processes have mapped (the kernel keeps mapped pages)."""
    subprocess.run(["sync", "--"] + files, check=True)
    subprocess.run(["vmtouch", "-q", "-e"] + files, check=True)
    report = subprocess.run(["vmtouch"] + files, stdout=subprocess.PIPE, text=True, check=True).stdout
    resident = re.search(r"Resident Pages: (\d+)/(\d+)", report)
    return int(resident.group(1)) / max(int(resident.group(2)), 1)


class Rounds:
    """The rounds run so far, full, short and cold, each program's figures in round order."""

    def __init__(self, xprobe, programs, env, log, workdir):
        self.xprobe, self.programs, self.env, self.log, self.workdir = xprobe, programs, env, log, workdir
        self.full = {program.key: [] for program in programs}
        self.short = {program.key: [] for program in programs}
        self.cold = {program.key: [] for program in programs if program.key in ("game", "baseline")}
        self.still_cached = []
        self.mapped = {}
        self.warm = False

    def counts(self):
        full = len(self.full["game"])
        return {"full": full, "start": full + len(self.short["game"]), "cold": len(self.cold["game"])}

    def every(self, key):
        """The program's runs of every full and short round: the start-up figures."""
        return self.full[key] + self.short[key]

    def run(self, program, options=None):
        return probe(self.xprobe, program, self.env, self.log, options)

    def warm_up(self):
        """One untimed run of each, so that font caches and the page cache are warm for every timed
        run; the first time, the files that the game and the bare program map are noted."""
        for program in self.programs:
            options = None
            if program.key in self.cold and program.key not in self.mapped:
                path = os.path.join(self.workdir, program.key + ".maps")
                options = program.options + ["--maps", path]
            self.run(program, options)
            if options:
                with open(path) as listed:
                    self.mapped[program.key] = sorted(set(line.rstrip("\n") for line in listed if line.strip()))
        self.warm = True

    def grow(self, targets, kinds):
        """Runs rounds of the kinds asked for until each has its target."""
        counts = self.counts()
        if not self.warm and (("full" in kinds and counts["full"] < targets["full"])
                              or ("start" in kinds and counts["start"] < targets["start"])):
            self.warm_up()
        if "full" in kinds:
            while len(self.full["game"]) < targets["full"]:
                self.full_round()
        if "start" in kinds:
            missing = targets["start"] - self.counts()["start"]
            for done in range(missing):
                self.short_round()
                if (done + 1) % 10 == 0 or done + 1 == missing:
                    print("  short rounds: %d of %d" % (done + 1, missing))
                    sys.stdout.flush()
        if "cold" in kinds:
            while len(self.cold["game"]) < targets["cold"]:
                self.cold_round()

    def in_order(self, number, programs):
        return programs[number % len(programs):] + programs[:number % len(programs)]

    def full_round(self):
        number = len(self.full["game"])
        order = self.in_order(number, self.programs)
        for program in order:
            self.full[program.key].append(self.run(program))
        g, b, p = self.full["game"][-1], self.full["baseline"][-1], self.full["plain"][-1]
        print("  round %2d (%s): dialog %.1f/%.1f/%.1f ms, window %.1f/%.1f/%.1f ms, paint %.1f/%.1f/%.1f ms, "
              "RSS %.1f/%.1f MiB, friend's box %.1f/%.1f ms, %s" % (
                  number + 1, ", ".join(program.key for program in order),
                  g["dialog_mapped_s"] * 1e3, b["dialog_mapped_s"] * 1e3, p["dialog_mapped_s"] * 1e3,
                  g["window_mapped_s"] * 1e3, b["window_mapped_s"] * 1e3, p["window_mapped_s"] * 1e3,
                  g["first_paint_s"] * 1e3, b["first_paint_s"] * 1e3, p["first_paint_s"] * 1e3,
                  g["rss_kib"] / 1024, b["rss_kib"] / 1024, g["friend_box_drawn_s"] * 1e3,
                  p["friend_box_drawn_s"] * 1e3, "right first" if "release_right_s" in g else "wrong first"))
        sys.stdout.flush()

    def short_round(self):
        for program in self.in_order(len(self.short["game"]), self.programs):
            self.short[program.key].append(self.run(program, SHORT))

    def cold_round(self):
        """The game and the bare program, each from a page cache without any file either maps."""
        files = sorted(set(self.mapped["game"]) | set(self.mapped["baseline"]))
        number = len(self.cold["game"])
        order = self.in_order(number, [program for program in self.programs if program.key in self.cold])
        cached = []
        for program in order:
            cached.append(evict(files))
            self.cold[program.key].append(self.run(program, SHORT))
        self.still_cached.extend(cached)
        self.warm = False
        g, b = self.cold["game"][-1], self.cold["baseline"][-1]
        print("  cold round %2d (%s): dialog %.1f/%.1f ms, paint %.1f/%.1f ms, read %.1f/%.1f MiB, "
              "%.0f/%.0f %% of the files' pages still cached" % (
                  number + 1, ", ".join(program.key for program in order),
                  g["dialog_mapped_s"] * 1e3, b["dialog_mapped_s"] * 1e3, g["first_paint_s"] * 1e3,
                  b["first_paint_s"] * 1e3, g["read_kib_at_first_paint"] / 1024, b["read_kib_at_first_paint"] / 1024,
                  cached[0] * 100, cached[1] * 100))
        sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build", help="where the game and bench/ were built (default: build)")
    parser.add_argument("--runs", type=int, default=DEFAULT_RUNS,
                        help="full rounds of the three programs (default: %d)" % DEFAULT_RUNS)
    parser.add_argument("--start-runs", type=int, default=DEFAULT_START_RUNS,
                        help="short rounds more, for the start-up figures only (default: %d)" % DEFAULT_START_RUNS)
    parser.add_argument("--cold-runs", type=int, default=DEFAULT_COLD_RUNS,
                        help="cold rounds of the game and the bare program (default: %d)" % DEFAULT_COLD_RUNS)
    parser.add_argument("--display", type=int, help="the display number of its Xvfb (default: the first free one)")
    args = parser.parse_args()
    if args.runs < 2:
        sys.exit("--runs: at least 2 rounds")
    if args.start_runs < 0:
        sys.exit("--start-runs: none or more")
    if args.cold_runs < 2:
        sys.exit("--cold-runs: at least 2 rounds")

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
    for tool, package in (("Xvfb", "xvfb"), ("vmtouch", "vmtouch")):
        if not shutil.which(tool):
            sys.exit("%s is not installed (apt-get install %s)" % (tool, package))

    # Other work on the machine takes cores from a run now and then, which shows as a slow round.
    # At a higher priority (root may take one) the X server, the probe and the programs, which
    # inherit it, are set aside for it less often; what they do is the same.
    try:
        os.setpriority(os.PRIO_PROCESS, 0, -10)
        priority = "nice -10"
    except OSError:
        priority = "normal priority (a higher one needs root)"

    planned = {"full": args.runs, "start": args.runs + args.start_runs, "cold": args.cold_runs}

    def targets(look):
        return {kind: int(math.ceil(LOOKS[look] * count)) for kind, count in planned.items()}

    started = time.monotonic()
    workdir = tempfile.mkdtemp(prefix="yamanero-bench-")
    xvfb, display = start_xvfb(workdir, args.display)
    # Every run's figures, and what any program said, are kept here after the run, one file a
    # display, so that two benches on one machine keep their own.
    log_path = os.path.join(tempfile.gettempdir(), "yamanero-bench-programs-%s.log" % display.lstrip(":"))
    log = open(log_path, "w")
    env = program_environment(display, workdir)
    rounds = Rounds(xprobe, programs, env, log, workdir)
    full, every, cold = rounds.full, rounds.every, rounds.cold

    def median(runs, name):
        return statistics.median(run[name] for run in runs)

    def ratio_figure(label, kind, name, floor, target):
        def runs(key):
            return every(key) if kind == "start" else cold[key]

        def values():
            return [g[name] / f[name] for g, f in zip(runs("game"), runs(floor)) if f[name] > 0]

        def row(mid, low, high):
            return "%-40s %9.1f ms %9.1f ms  %5.2fx [%4.2f-%4.2f]  <= %.2fx" % (
                label, median(runs("game"), name) * 1e3, median(runs(floor), name) * 1e3, mid, low, high, target)
        return Figure(label, kind, target, values, row)

    def rss_row(mid, low, high):
        return "%-40s %8.1f MiB %8.1f MiB  %+5.1f MiB [%+.1f/%+.1f]  <= +%.1f MiB" % (
            "RSS after the sweep, over bare Qt", median(full["game"], "rss_kib") / 1024,
            median(full["baseline"], "rss_kib") / 1024, mid, low, high, MAX_RSS_OVER_BASELINE_MIB)

    def interaction_figure(name, label):
        def pairs():
            return [(g[name], f[name]) for g, f in zip(full["game"], full["plain"]) if name in g and f.get(name, 0) > 0]

        def row(mid, low, high):
            return "%-40s %9.2f ms %9.2f ms  %5.2fx [%4.2f-%4.2f]  <= %.2fx" % (
                label, statistics.median(g for g, _ in pairs()) * 1e3, statistics.median(f for _, f in pairs()) * 1e3,
                mid, low, high, MAX_INTERACTION_RATIO)
        return Figure(label, "full", MAX_INTERACTION_RATIO, lambda: [g / f for g, f in pairs()], row)

    def friend_row(mid, low, high):
        return "%-40s %9.1f ms [%.1f-%.1f] (first paint %.1f ms)  <= %d ms" % (
            "click on phone marker to box mapped", mid * 1e3, low * 1e3, high * 1e3,
            median(full["game"], "friend_box_drawn_s") * 1e3, MAX_FRIEND_BOX_S * 1e3)

    start_figures = [
        ratio_figure("exec to nickname dialog mapped", "start", "dialog_mapped_s", "baseline", MAX_MAPPED_RATIO),
        ratio_figure("Enter to game window mapped", "start", "window_mapped_s", "baseline", MAX_MAPPED_RATIO),
        ratio_figure("Enter to first paint, bare Qt floor", "start", "first_paint_s", "baseline",
                     MAX_FIRST_PAINT_RATIO),
        ratio_figure("Enter to first paint, plain labels floor", "start", "first_paint_s", "plain",
                     MAX_FIRST_PAINT_RATIO_LIKE_FOR_LIKE),
    ]
    cold_figures = [
        ratio_figure("cold: exec to nickname dialog mapped", "cold", "dialog_mapped_s", "baseline", MAX_COLD_RATIO),
        ratio_figure("cold: Enter to first paint", "cold", "first_paint_s", "baseline", MAX_COLD_RATIO),
    ]
    rss_figure = Figure("RSS after the sweep", "full", MAX_RSS_OVER_BASELINE_MIB,
                        lambda: [(g["rss_kib"] - b["rss_kib"]) / 1024 for g, b in zip(full["game"], full["baseline"])],
                        rss_row)
    interaction_figures = [interaction_figure(name, label) for name, label in INTERACTIONS]
    friend_figure = Figure("friend's box", "full", MAX_FRIEND_BOX_S,
                           lambda: [run["friend_box_mapped_s"] for run in full["game"]], friend_row)
    figures = start_figures + cold_figures + [rss_figure] + interaction_figures + [friend_figure]

    try:
        print("Yamanero benchmark: %d full, %d short and %d cold rounds planned, each round in another order, "
              "Xvfb %s 1280x1024, no session bus, %d-character nickname pasted, %s" % (
                  args.runs, args.start_runs, args.cold_runs, display, NAME_LENGTH, priority))
        print("  looks after %s rounds for the start-up figures, %s full and %s cold ones for the rest, "
              "each a %.1f %% interval" % tuple(
                  [", ".join(str(targets(look)[kind]) for look in range(len(LOOKS))) for kind in ("start", "full", "cold")]
                  + [CONFIDENCE * 100]))
        for program in programs:
            print("  %-13s %s" % (program.label + ":", program.path))
        sys.stdout.flush()
        look = 0
        kinds = set(planned)
        while True:
            rounds.grow(targets(look), kinds)
            if look == 0:
                planned_minutes = (time.monotonic() - started) / 60
            counts = rounds.counts()
            needs = {}
            for figure in figures:
                if figure.outcome is None:
                    needed = figure.look(look, counts[figure.kind])
                    if needed is not None:
                        needs[figure.kind] = max(needs.get(figure.kind, 0), needed)
            if not needs:
                break
            # On to the first look that gives every figure still open the rounds its estimate asks
            # for, or the last one.
            look = next((later for later in range(look + 1, len(LOOKS))
                         if all(targets(later)[kind] >= needed for kind, needed in needs.items())), len(LOOKS) - 1)
            kinds = set(needs)
            print("  still open: %s; on to look %d of %d" % (
                ", ".join(figure.label for figure in figures if figure.outcome is None), look + 1, len(LOOKS)))
            sys.stdout.flush()
        growth, soak_note = soak(args.build_dir, env, log)
    finally:
        log.close()
        xvfb.terminate()
        xvfb.wait()

    counts = rounds.counts()
    print()
    print("%d rounds for the start-up figures, %d full and %d cold rounds for the rest; ratios are medians of the "
          "per-round ratios, [%.1f %% bootstrap interval] at the look that decided" % (
              counts["start"], counts["full"], counts["cold"], CONFIDENCE * 100))
    print("%-40s %12s %12s  %-19s %-7s %s" % ("Figure", "Game", "Floor", "Ratio", "Target", "Verdict"))
    for figure in start_figures:
        print(figure.outcome)

    print()
    print("The start from a cold page cache, game against bare Qt: before each run every file either maps is "
          "taken out of the cache (vmtouch -e)")
    for figure in cold_figures:
        print(figure.outcome)
    print("%-40s %8.1f MiB %8.1f MiB" % (
        "  read from the disk by the first paint", median(cold["game"], "read_kib_at_first_paint") / 1024,
        median(cold["baseline"], "read_kib_at_first_paint") / 1024))
    evicted = sorted(set(rounds.mapped["game"]) | set(rounds.mapped["baseline"]))

    def size(files):
        return sum(os.path.getsize(path) for path in files if os.path.exists(path)) / 2 ** 20
    print("%-40s %d files, %.1f MiB; %.0f %% of their pages still cached after (median: other programs have "
          "them mapped)" % ("  taken out of the cache", len(evicted), size(evicted),
                           statistics.median(rounds.still_cached) * 100))
    for key, other in (("game", "baseline"), ("baseline", "game")):
        own = sorted(set(rounds.mapped[key]) - set(rounds.mapped[other]))
        print("%-40s %d file%s, %.1f MiB: %s" % (
            "  mapped by the %s alone" % ("game" if key == "game" else "bare Qt"), len(own), "" if len(own) == 1 else "s", size(own),
            ", ".join(os.path.basename(path) for path in own)))

    print()
    print("%-40s %12s %12s  %-19s %-7s %s" % ("Figure", "Game", "Floor", "Ratio", "Target", "Verdict"))
    print(rss_figure.outcome)
    for label, name in (("  of which heap and stacks", "rss_anon_kib"), ("  of which mapped files", "rss_file_kib")):
        print("%-40s %8.1f MiB %8.1f MiB  %+5.1f MiB" % (
            label, median(full["game"], name) / 1024, median(full["baseline"], name) / 1024,
            (median(full["game"], name) - median(full["baseline"], name)) / 1024))
    worst_ctx = max(run["ctxsw_per_s"] for run in full["game"])
    print("%-40s %9.1f /s %9.1f /s  worst game run %.1f/s   target 0  %s" % (
        "context switches, question waiting", median(full["game"], "ctxsw_per_s"),
        median(full["baseline"], "ctxsw_per_s"), worst_ctx, "met" if worst_ctx == 0 else "MISSED"))
    print("%-40s %12d %12d  (bare Qt; plain labels %d)" % (
        "threads once the window is drawn", median(full["game"], "threads_at_first_paint"),
        median(full["baseline"], "threads_at_first_paint"), median(full["plain"], "threads_at_first_paint")))

    print()
    print("What a player does once a question waits, game against plain labels (%d full rounds; a figure that "
          "a round's game did not reach is paired in fewer), from the input to the frame that shows the answer"
          % counts["full"])
    print("%-40s %12s %12s  %-19s %-7s %s" % ("Interaction", "Game", "Floor", "Ratio", "Target", "Verdict"))
    for figure in interaction_figures:
        print(figure.outcome)

    print()
    print("Game alone")
    print(friend_figure.outcome)
    if growth is None:
        print("%-40s not measured: %s" % ("RSS growth, games 100 to 1000", soak_note))
    else:
        print("%-40s %+9.2f MiB (%s)  <= %.1f MiB  %s" % (
            "RSS growth, games 100 to 1000", growth, soak_note, MAX_SOAK_GROWTH_MIB,
            "met" if growth <= MAX_SOAK_GROWTH_MIB else "MISSED"))
    print()
    print("The run took %.1f minutes, the planned rounds %.1f of them" % (
        (time.monotonic() - started) / 60, planned_minutes))
    shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
