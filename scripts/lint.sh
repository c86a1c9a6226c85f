#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make lint: the game's own code (game/, ui/, app/) through clang-tidy (.clang-tidy), clazy
# (.clazy-checks) and clang-format (.clang-format, --dry-run --Werror):
#
#   lint.sh BUILD_DIR [JOBS]
#
# BUILD_DIR is a folder configured with Clang (the clang preset), whose compile_commands.json says
# how each source file is compiled, with moc's output made (its target autogen), which the sources
# with a QObject of their own include; nothing else needs to be built. clang-tidy and clazy read
# every source file and the game's headers it includes (each header's warnings once), JOBS files
# at a time (default: every core); clang-format reads every source file and header. Each tool's
# warnings are printed, then one line of counts; the exit status is non-zero if any tool warned
# or could not read a file.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"
[ $# -ge 1 ] || usage
build=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
[ -f "$build/compile_commands.json" ] || { echo "lint.sh: $build has no compile_commands.json" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$top"
find game ui app -name '*.cpp' | LC_ALL=C sort >"$out/sources"
find game ui app -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$out/files"
own="^$top/(game|ui|app)/"
checks=$(sed 's/#.*//' .clazy-checks | tr -s ' \t\n' '\n' | grep . | paste -sd, -)

# run TOOL: TOOL's output for each source file in a file of its own, JOBS at a time, and an error
# of its own where TOOL fails; the build's -Werror is left out, so that what a tool finds stays a
# warning.
run() {
    tool=$1
    case "$tool" in
        clang-tidy) set -- clang-tidy --quiet -p "$build" --header-filter="$own" --extra-arg=-Wno-error ;;
        clazy) set -- clazy-standalone -p "$build" --checks="$checks" --header-filter="$own" --extra-arg=-Wno-error ;;
    esac
    mkdir "$out/$tool"
    xargs -P "$jobs" -I '{}' sh -c 'file=$1; shift; log="$0/$(echo "$file" | tr / _).log"
            "$@" "$file" >"$log" 2>&1 || echo "$PWD/$file: error: $1 ended with status $?" >>"$log"' \
        "$out/$tool" '{}' "$@" <"$out/sources"
}

# found TOOL PATTERN: TOOL's distinct warnings that end in PATTERN, and every error (a file it
# could not read), into $out/TOOL.found; prints them.
found() {
    cat "$out/$1"/*.log | sed 's/\x1b\[[0-9;]*m//g' | grep -E "^/.*: (error: |warning: .*$2\$)" \
        | LC_ALL=C sort -u >"$out/$1.found" || true
    sed "s|^$top/||" "$out/$1.found"
}

run clang-tidy
found clang-tidy '\[[a-z0-9.,-]+\]'
run clazy
found clazy '\[-Wclazy-[a-z0-9-]+\]'
# clang-format names each place it would change, as an error.
xargs clang-format --dry-run --Werror <"$out/files" >"$out/clang-format.log" 2>&1 || formatted=$?
grep -E ': (warning|error):' "$out/clang-format.log" >"$out/clang-format.found" || true
[ "${formatted:-0}" -eq 0 ] || [ -s "$out/clang-format.found" ] \
    || echo "clang-format: error: ended with status $formatted" >"$out/clang-format.found"
sed "s|^$top/||" "$out/clang-format.found"

tidy=$(wc -l <"$out/clang-tidy.found") clazy=$(wc -l <"$out/clazy.found") format=$(wc -l <"$out/clang-format.found")

echo "lint: $(wc -l <"$out/sources") source files, $(($(wc -l <"$out/files") - $(wc -l <"$out/sources"))) headers;" \
    "clang-tidy $tidy, clazy $clazy, clang-format $format (warnings and errors)"
[ "$tidy" -eq 0 ] && [ "$clazy" -eq 0 ] && [ "$format" -eq 0 ]
