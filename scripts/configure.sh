#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# configure.sh cmake -S SOURCE -B BUILD_DIR [-DNAME=VALUE...] [OTHER ARGUMENTS...]
#
# Runs the cmake command given, unless BUILD_DIR is configured already with every -DNAME=VALUE of
# it: its CMakeCache.txt holds each of them at that value, and its last configuration went through
# to a generated build system. A folder configured once is then only built (cmake --build runs
# cmake again by itself when a CMakeLists.txt changes); a fresh folder, one configured with
# other options (make play's, without tests; WERROR=ON asked of one built without it) or one
# whose configuration failed is configured by the command.
set -eu

configured() {
    dir=$1
    shift
    cache="$dir/CMakeCache.txt"
    # CMake writes the list of target folders only once it has generated the build system.
    [ -f "$cache" ] && [ -f "$dir/CMakeFiles/TargetDirectories.txt" ] || return 1
    for argument in "$@"; do
        case "$argument" in
        -D*=*) ;;
        *) continue ;;
        esac
        setting=${argument#-D}
        name=${setting%%=*}
        name=${name%%:*}
        value=${setting#*=}
        # The cache writes each one as NAME:TYPE=VALUE.
        grep -q "^$name:[A-Z]*=" "$cache" || return 1
        [ "$(sed -n "s/^$name:[A-Z]*=//p" "$cache" | head -n 1)" = "$value" ] || return 1
    done
}

dir=""
previous=""
for argument in "$@"; do
    [ "$previous" = "-B" ] && dir=$argument
    case "$argument" in -B?*) dir=${argument#-B} ;; esac
    previous=$argument
done
if [ -z "$dir" ]; then
    echo "configure.sh: the cmake command names no build folder (-B)" >&2
    exit 2
fi

configured "$dir" "$@" && exit 0
echo "$*"
exec "$@"
