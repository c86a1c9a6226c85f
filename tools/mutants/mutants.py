#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The mutation check (make mutants): which change to the game's code does no test see?

Each mutant is one small change to one line of game/, ui/ or app/: a condition negated, < and <=
(or > and >=) swapped, a call statement left out (a connect(...) among them), a returned true or
false flipped, an integer constant raised by one. libclang reads each file with the flags of the
build's compile_commands.json, so the places are the compiler's own view of the code, not a
pattern's guess.

Every mutant is built and tested in a scratch git worktree of the checkout (several side by side,
each with its own build folder, built incrementally without -Werror: a call left out may leave a
function unused), with the make check suite (ctest -LE packaging), stopping at the first failing
test. A mutant is killed when a test fails, did not build when the compiler refuses it, and
survived when the whole suite passes. A survivor listed in tools/mutants/accepted.txt (a change
nobody could notice, with the reason) is counted as accepted; any other survivor makes the run
fail.

Every verdict is written down as it comes (verdicts.jsonl in the work folder), so that a run cut
short goes on where it stopped with --resume: a mutant of a file changed since is made again, and
so is every survivor not accepted, which a test written since may kill.

    mutants.py --build-dir build [--since COMMIT] [--minutes N] [--workers N] [--jobs N] [--resume]
"""

import argparse
import concurrent.futures
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field

import hashlib

import clang.cindex as ci

TOP = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOLDERS = ("game/", "ui/", "app/")
ACCEPTED = os.path.join(TOP, "tools", "mutants", "accepted.txt")
# A hung mutant (a loop whose end was negated) counts as killed once the suite takes this long.
SUITE_TIMEOUT = 600


@dataclass
class Mutant:
    path: str  # relative to the top of the checkout
    line: int
    start: int  # byte offsets of the text replaced
    end: int
    text: bytes  # what replaces it
    change: str  # what a reader is told, without the line number
    version: str = ""  # the digest of the file it changes, as it was read
    verdict: str = ""  # killed, did not build, survived, accepted, not run
    detail: str = ""  # the failing test, or the compiler's first error
    seconds: float = 0.0

    def where(self):
        return f"{self.path}:{self.line}: {self.change}"


# ------------------------------------------------------------------------------------------------
# Finding the places to change.


def short(source, start, end, limit=60):
    """The source text between two offsets, on one line, cut to limit characters."""
    text = " ".join(source[start:end].decode(errors="replace").split())
    return text if len(text) <= limit else text[: limit - 3] + "..."


def compile_arguments(database, path):
    """The compiler's flags for path from the build's database, less the compiler, -c, -o and
    the file itself."""
    commands = database.getCompileCommands(path)
    if not commands:
        return None
    arguments = list(list(commands)[0].arguments)[1:]
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c" and os.path.realpath(argument) != path:
            kept.append(argument)
    # GCC's warning flags that clang does not know must not stop the parse.
    return kept + ["-Wno-unknown-warning-option"]


def unwrap(cursor):
    """The expression under implicit conversions and cleanups (libclang's unexposed wrappers)."""
    while cursor.kind == ci.CursorKind.UNEXPOSED_EXPR:
        children = list(cursor.get_children())
        if len(children) != 1:
            break
        cursor = children[0]
    return cursor


class Finder:
    def __init__(self, path, relative, source, unit):
        self.path, self.relative, self.source, self.unit = path, relative, source, unit
        self.mutants = []

    def here(self, cursor):
        location = cursor.extent.start
        return location.file is not None and os.path.realpath(location.file.name) == self.path

    def add(self, line, start, end, text, change):
        self.mutants.append(Mutant(self.relative, line, start, end, text.encode(), change))

    def tokens(self, cursor):
        return list(self.unit.get_tokens(extent=cursor.extent))

    def negate(self, line, start, end):
        self.add(line, start, end, "!(" + self.source[start:end].decode() + ")",
                 f"negated the condition `{short(self.source, start, end)}`")

    def condition_of(self, cursor):
        """The offsets of the condition of an if or while: the text inside its parentheses after
        any init-statement; None for if constexpr and for a declaration as the condition."""
        tokens = self.tokens(cursor)
        if len(tokens) < 2 or tokens[1].spelling == "constexpr":
            return None
        if any(child.kind == ci.CursorKind.VAR_DECL for child in cursor.get_children()):
            return None
        index = next((i for i, token in enumerate(tokens) if token.spelling == "("), None)
        if index is None:
            return None
        depth, begin = 0, index + 1
        for i in range(index, len(tokens)):
            spelling = tokens[i].spelling
            if spelling in "([{":
                depth += 1
            elif spelling in ")]}":
                depth -= 1
                if depth == 0:
                    return tokens[begin].extent.start.offset, tokens[i - 1].extent.end.offset
            elif spelling == ";" and depth == 1:
                begin = i + 1
        return None

    def visit(self, cursor, parent=None):
        if not self.here(cursor):
            return
        kind = cursor.kind
        line = cursor.extent.start.line
        if kind in (ci.CursorKind.IF_STMT, ci.CursorKind.WHILE_STMT):
            place = self.condition_of(cursor)
            if place:
                self.negate(line, *place)
        elif kind == ci.CursorKind.CONDITIONAL_OPERATOR:
            condition = next(cursor.get_children())
            self.negate(condition.extent.start.line, condition.extent.start.offset,
                        condition.extent.end.offset)
        elif kind == ci.CursorKind.BINARY_OPERATOR:
            self.comparison(cursor)
        elif kind == ci.CursorKind.RETURN_STMT:
            children = list(cursor.get_children())
            if children and unwrap(children[0]).kind == ci.CursorKind.CXX_BOOL_LITERAL_EXPR:
                literal = unwrap(children[0])
                spelling = self.source[literal.extent.start.offset:literal.extent.end.offset]
                flipped = {b"true": "false", b"false": "true"}.get(spelling)
                if flipped:
                    self.add(line, literal.extent.start.offset, literal.extent.end.offset, flipped,
                             f"returns {flipped} for {spelling.decode()}")
        elif kind == ci.CursorKind.INTEGER_LITERAL:
            self.constant(cursor, parent)
        if kind in (ci.CursorKind.COMPOUND_STMT, ci.CursorKind.IF_STMT, ci.CursorKind.FOR_STMT,
                    ci.CursorKind.WHILE_STMT, ci.CursorKind.CXX_FOR_RANGE_STMT):
            self.statements(cursor)
        for child in cursor.get_children():
            self.visit(child, cursor)

    def comparison(self, cursor):
        swaps = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}
        children = list(cursor.get_children())
        if len(children) != 2:
            return
        left_end = children[0].extent.end.offset
        for token in self.tokens(cursor):
            if token.extent.start.offset >= left_end:
                if token.spelling in swaps and self.here(token):
                    start, end = token.extent.start.offset, token.extent.end.offset
                    if self.source[start:end].decode() == token.spelling:
                        whole = short(self.source, cursor.extent.start.offset,
                                      cursor.extent.end.offset)
                        self.add(token.location.line, start, end, swaps[token.spelling],
                                 f"`{token.spelling}` made `{swaps[token.spelling]}` in `{whole}`")
                return

    def constant(self, cursor, parent):
        start, end = cursor.extent.start.offset, cursor.extent.end.offset
        spelling = self.source[start:end].decode(errors="replace")
        match = re.fullmatch(r"(0[xX][0-9a-fA-F']+|[0-9']+)([uUlL]*)", spelling)
        if not match:
            return  # a literal a macro made
        # An array's size is storage, not behaviour.
        if parent is not None and parent.kind in (ci.CursorKind.VAR_DECL, ci.CursorKind.FIELD_DECL):
            before = self.source[:start].rstrip()
            if before.endswith(b"["):
                return
        value = int(match.group(1).replace("'", ""), 0)
        # Named with its whole line, which tells one constant from another better than its
        # expression does (often the bare literal under an implicit conversion).
        first = self.source.rfind(b"\n", 0, start) + 1
        last = self.source.find(b"\n", start)
        context = short(self.source, first, last if last >= 0 else len(self.source))
        self.add(cursor.extent.start.line, start, end, f"{value + 1}{match.group(2)}",
                 f"the constant {spelling} made {value + 1} in `{context}`")

    def statements(self, cursor):
        """Every call that is a statement of its own under cursor is left out, one at a time."""
        children = list(cursor.get_children())
        if cursor.kind == ci.CursorKind.IF_STMT:
            children = children[1:]  # the condition is no statement
        elif cursor.kind != ci.CursorKind.COMPOUND_STMT:
            children = children[-1:]  # nor is the loop's head: only its body
        for statement in children:
            call = unwrap(statement)
            if call.kind != ci.CursorKind.CALL_EXPR or not self.here(statement):
                continue
            start, end = statement.extent.start.offset, statement.extent.end.offset
            if call.extent.start.offset != start or call.extent.end.offset != end:
                continue
            text = short(self.source, start, end)
            what = "connect" if call.spelling == "connect" else "the call"
            self.add(statement.extent.start.line, start, end, "static_cast<void>(0)",
                     f"left out {what} `{text}`")


def find_mutants(build_dir, files):
    database = ci.CompilationDatabase.fromDirectory(build_dir)
    # libclang makes up flags for a file the build does not compile (another platform's, such as
    # the Windows build's faces): only the files the database lists are this build's.
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as listing:
        built = {os.path.realpath(os.path.join(entry["directory"], entry["file"]))
                 for entry in json.load(listing)}
    index = ci.Index.create()
    mutants = []
    for relative in files:
        path = os.path.join(TOP, relative)
        arguments = compile_arguments(database, path) if os.path.realpath(path) in built else None
        if arguments is None:
            print(f"{relative}: not in the build's compile_commands.json, left alone",
                  file=sys.stderr)
            continue
        unit = index.parse(path, args=arguments)
        errors = [d for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
        if errors:
            sys.exit(f"{relative}: libclang cannot read it: {errors[0]}")
        with open(path, "rb") as source:
            finder = Finder(os.path.realpath(path), relative, source.read(), unit)
        version = hashlib.sha256(finder.source).hexdigest()
        for cursor in unit.cursor.get_children():
            finder.visit(cursor)
        seen = set()
        for mutant in finder.mutants:
            key = (mutant.start, mutant.end, mutant.text)
            if key not in seen:
                seen.add(key)
                mutant.version = version
                mutants.append(mutant)
    return mutants


def product_files():
    listed = git("ls-files", "--", *FOLDERS).split()
    return sorted(path for path in listed if path.endswith(".cpp"))


def changed_lines(since):
    """Per file, the line numbers of the working tree changed since the commit since."""
    lines = {}
    path = None
    for text in git("diff", "-U0", "--no-renames", since, "--", *FOLDERS).splitlines():
        if text.startswith("+++ "):
            path = text[6:] if text.startswith("+++ b/") else None
        elif text.startswith("@@") and path:
            match = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", text)
            first, count = int(match.group(1)), int(match.group(2) or "1")
            lines.setdefault(path, set()).update(range(first, first + count))
    return lines


# ------------------------------------------------------------------------------------------------
# The accepted survivors: "file: the change  # why nobody could notice it", one a line.


def read_accepted():
    accepted = {}
    with open(ACCEPTED, encoding="utf-8") as listing:
        for number, text in enumerate(listing, 1):
            text = text.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            entry, hash_, reason = text.partition("  # ")
            path, colon, change = entry.partition(": ")
            if not hash_ or not colon or not reason.strip():
                sys.exit(f"{ACCEPTED}:{number}: not `file: the change  # the reason`")
            accepted[(path, change)] = number
    return accepted


# ------------------------------------------------------------------------------------------------
# Running them.


def git(*arguments, cwd=TOP):
    return subprocess.run(["git", *arguments], cwd=cwd, check=True, capture_output=True,
                          text=True).stdout


def run(command, timeout=None, **options):
    """Runs command in a process group of its own (a hung test's children die with it); returns
    the exit status (None on the timeout) and the output."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, errors="replace", start_new_session=True, **options)
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        return None, output


class Slot:
    """One scratch worktree of the checkout at the tested state, with its own build folder."""

    def __init__(self, work, number, jobs):
        self.source = os.path.join(work, str(number), "src")
        self.build = os.path.join(work, str(number), "build")
        self.jobs = jobs

    def prepare(self, commit, uncommitted):
        if not os.path.isdir(self.source):
            git("worktree", "add", "--detach", "--quiet", self.source, commit)
        # Forced: what an earlier run applied or left changed there is thrown away.
        git("checkout", "--quiet", "--force", "--detach", commit, cwd=self.source)
        # reset --hard rewrites only the files that differ, so the build stays incremental.
        git("reset", "--quiet", "--hard", commit, cwd=self.source)
        if uncommitted:
            subprocess.run(["git", "apply", "--whitespace=nowarn"], input=uncommitted, text=True,
                           cwd=self.source, check=True)
        if not os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            status, output = run(["cmake", "-S", self.source, "-B", self.build,
                                  "-DCMAKE_BUILD_TYPE=Release",
                                  "-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF",
                                  "-DYAMANERO_BUILD_TESTS=ON", "-DYAMANERO_BUILD_BENCH=ON"])
            if status != 0:
                sys.exit(f"cannot configure {self.build}:\n{output}")
        status, output = self.compile()
        if status != 0:
            sys.exit(f"the unchanged checkout does not build in {self.build}:\n{output[-3000:]}")
        status, output = self.test()
        if status != 0:
            sys.exit(f"the suite fails without any mutant in {self.build}:\n{output[-3000:]}")

    def compile(self):
        return run(["cmake", "--build", self.build, "-j", str(self.jobs)], timeout=SUITE_TIMEOUT)

    def test(self):
        # Without the timings of the last run ctest starts the tests in the order they are
        # defined, the quick logic tests first, which kill most mutants of the game within a
        # second; by the timings it would start the longest window tests first and wait for them.
        try:
            os.remove(os.path.join(self.build, "Testing", "Temporary", "CTestCostData.txt"))
        except FileNotFoundError:
            pass
        return run(["ctest", "--test-dir", self.build, "-j", str(self.jobs), "-LE", "packaging",
                    "--stop-on-failure", "--output-on-failure", "--timeout", "300"], timeout=SUITE_TIMEOUT)

    def judge(self, mutant):
        began = time.monotonic()
        path = os.path.join(self.source, mutant.path)
        with open(path, "rb") as original:
            kept = original.read()
        try:
            with open(path, "wb") as changed:
                changed.write(kept[: mutant.start] + mutant.text + kept[mutant.end:])
            status, output = self.compile()
            if status != 0:
                mutant.verdict = "did not build"
                errors = [line for line in output.splitlines() if "error" in line]
                mutant.detail = errors[0] if errors else output.strip()[-200:]
            else:
                status, output = self.test()
                if status == 0:
                    mutant.verdict = "survived"
                else:
                    mutant.verdict = "killed"
                    failed = re.findall(r"\d+/\d+ Test +#\d+: (\S+) .*?\*\*\*(\w+)", output)
                    mutant.detail = ", ".join(f"{name} ({how})" for name, how in failed[:3]) \
                        if status is not None else "the suite hung"
        finally:
            with open(path, "wb") as original:
                original.write(kept)
        mutant.seconds = time.monotonic() - began


def journal_key(mutant):
    return (mutant.path, mutant.line, mutant.change, mutant.version)


def read_journal(journal):
    """The verdicts an earlier run wrote down, by mutant."""
    verdicts = {}
    if os.path.exists(journal):
        with open(journal, encoding="utf-8") as lines:
            for text in lines:
                entry = json.loads(text)
                verdicts[tuple(entry["key"])] = entry
    return verdicts


def judge_all(mutants, slots, deadline, journal):
    pending = list(mutants)
    lock = threading.Lock()
    done = [0]
    written = open(journal, "a", encoding="utf-8")

    def work(slot):
        while True:
            with lock:
                if not pending or (deadline and time.monotonic() > deadline):
                    return
                mutant = pending.pop(0)
            slot.judge(mutant)
            with lock:
                written.write(json.dumps({"key": journal_key(mutant), "verdict": mutant.verdict,
                                          "detail": mutant.detail, "seconds": mutant.seconds})
                              + "\n")
                written.flush()
                done[0] += 1
                if mutant.verdict == "survived":
                    print(f"[{done[0]}/{len(mutants)}] survived: {mutant.where()}", flush=True)
                else:
                    print(f"[{done[0]}/{len(mutants)}, {mutant.seconds:.0f} s] {mutant.verdict}: "
                          f"{mutant.where()}"
                          f"{' -- ' + mutant.detail if mutant.detail else ''}",
                          file=sys.stderr, flush=True)

    with concurrent.futures.ThreadPoolExecutor(len(slots)) as pool:
        for future in [pool.submit(work, slot) for slot in slots]:
            future.result()
    written.close()
    for mutant in pending:
        mutant.verdict = "not run"


# ------------------------------------------------------------------------------------------------
# The report.


def report(mutants, accepted, whole_run, log):
    for mutant in mutants:
        if mutant.verdict == "survived" and (mutant.path, mutant.change) in accepted:
            mutant.verdict = "accepted"
    columns = ["made", "killed", "did not build", "survived", "accepted", "not run"]
    rows = {}
    for mutant in mutants:
        row = rows.setdefault(mutant.path, dict.fromkeys(columns + ["minutes"], 0))
        row["made"] += 1
        row[mutant.verdict] += 1
        row["minutes"] += mutant.seconds / 60
    survivors = [m for m in mutants if m.verdict == "survived"]
    print()
    if survivors:
        print("Survivors (no test saw the change):")
        for mutant in survivors:
            print(mutant.where())
        print()
    width = max([len(path) for path in rows] + [5])
    heading = f"{'file':<{width}}  " + "  ".join(columns) + "  minutes"
    print(heading)
    total = dict.fromkeys(columns + ["minutes"], 0)
    for path, row in sorted(rows.items()):
        print(f"{path:<{width}}  " + "  ".join(f"{row[c]:>{len(c)}}" for c in columns)
              + f"  {row['minutes']:>7.1f}")
        for column in total:
            total[column] += row[column]
    print(f"{'all':<{width}}  " + "  ".join(f"{total[c]:>{len(c)}}" for c in columns)
          + f"  {total['minutes']:>7.1f}")
    if whole_run:
        made = {(m.path, m.change) for m in mutants}
        for (path, change), number in sorted(accepted.items(), key=lambda item: item[1]):
            if (path, change) not in made:
                print(f"{ACCEPTED}:{number}: no such mutant any more: {path}: {change}")
    with open(log, "w", encoding="utf-8") as out:
        json.dump([m.__dict__ | {"text": m.text.decode()} for m in mutants], out, indent=1)
    return survivors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True,
                        help="a configured build whose compile_commands.json tells the flags")
    parser.add_argument("--work", help="where the scratch worktrees and their builds are kept")
    parser.add_argument("--since", help="only the lines changed since this commit")
    parser.add_argument("--minutes", type=float, default=0,
                        help="start no mutant after this many minutes (0: no cap)")
    parser.add_argument("--workers", type=int, default=max(1, len(os.sched_getaffinity(0)) // 2),
                        help="mutants built and tested at once")
    parser.add_argument("--jobs", type=int, default=2, help="the -j of each build and suite")
    parser.add_argument("--files", nargs="*", help="only these files (paths from the top)")
    parser.add_argument("--resume", action="store_true",
                        help="keep the last run's verdicts but those of its survivors not accepted")
    arguments = parser.parse_args()
    began = time.monotonic()
    build_dir = os.path.realpath(arguments.build_dir)
    work = os.path.realpath(arguments.work or build_dir + "-mutants")
    accepted = read_accepted()

    files = product_files()
    if arguments.files:
        files = [path for path in files if path in arguments.files]
    mutants = find_mutants(build_dir, files)
    if arguments.since:
        lines = changed_lines(arguments.since)
        mutants = [m for m in mutants if m.line in lines.get(m.path, ())]
    print(f"{len(mutants)} mutants in {len(files)} files"
          f"{' on the lines changed since ' + arguments.since if arguments.since else ''}",
          flush=True)
    if not mutants:
        return 0

    commit = git("rev-parse", "HEAD").strip()
    uncommitted = git("diff", "--binary", "HEAD")
    slots = [Slot(work, number, arguments.jobs)
             for number in range(min(arguments.workers, len(mutants)))]
    os.makedirs(work, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(len(slots)) as pool:
        for future in [pool.submit(slot.prepare, commit, uncommitted) for slot in slots]:
            future.result()
    print(f"{len(slots)} worktrees ready under {work} after "
          f"{(time.monotonic() - began) / 60:.1f} min", flush=True)

    journal = os.path.join(work, "verdicts.jsonl")
    earlier = read_journal(journal) if arguments.resume else {}
    if not arguments.resume and os.path.exists(journal):
        os.remove(journal)
    fresh = []
    for mutant in mutants:
        entry = earlier.get(journal_key(mutant))
        # A survivor is judged again, as a test may have been written for it since, unless it is
        # accepted as one nobody could notice.
        if entry and (entry["verdict"] != "survived" or (mutant.path, mutant.change) in accepted):
            mutant.verdict, mutant.detail, mutant.seconds = \
                entry["verdict"], entry["detail"], entry["seconds"]
        else:
            fresh.append(mutant)
    if earlier:
        print(f"{len(mutants) - len(fresh)} verdicts taken from the last run", flush=True)
    deadline = began + arguments.minutes * 60 if arguments.minutes else None
    judge_all(fresh, slots, deadline, journal)
    whole_run = not arguments.since and not arguments.files
    survivors = report(mutants, accepted, whole_run and not deadline,
                       os.path.join(work, "last-run.json"))
    print(f"{(time.monotonic() - began) / 60:.1f} min with {len(slots)} at once, "
          f"each with -j{arguments.jobs}; every verdict in {work}/last-run.json")
    not_run = sum(m.verdict == "not run" for m in mutants)
    if not_run:
        print(f"{not_run} mutants not run within {arguments.minutes:g} min")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
