#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a native Wayland client of a headless mutter (GNOME's compositor) with a
# 1280 x 1024 screen and no X display. mutter leaves the frames to the program, as GNOME does: the
# toolkit would draw one with minimise and maximise, and the game draws its own. None of it can be
# seen on the offscreen platform or on X.
#   under-wayland.sh [--typing] PLUGINS COMMAND [ARG...]
# PLUGINS is the toolkit's platform plugin folder. With --typing the command types as the player
# through the remote desktop mutter offers on the session bus (org.gnome.Mutter.RemoteDesktop), and
# runs once it is there. Exits 77 (a skipped test to ctest) when mutter or the toolkit's wayland
# platform (qt6-wayland) is not installed.
set -eu
here=$(dirname "$0")
. "$here/../../scripts/usage.sh"
typing=false
[ "${1:-}" != --typing ] || { typing=true; shift; }
[ $# -ge 2 ] || usage
command -v mutter >/dev/null 2>&1 || { echo "mutter is not installed" >&2; exit 77; }
# libqwayland-generic.so up to Qt 6.9, libqwayland.so since.
ls "$1"/libqwayland*.so >/dev/null 2>&1 || { echo "qt6-wayland is not installed" >&2; exit 77; }

. "$here/session.sh"
# mutter finds its settings and the session it belongs to on a session bus: a private one.
session_bus "$0" "$@"
shift
session_state
export HOME="$state/home" XDG_RUNTIME_DIR="$state/runtime" XDG_CONFIG_HOME="$state/config" \
    XDG_CACHE_HOME="$state/cache" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 --wayland-display=wayland-yamanero \
    >"$state/mutter.log" 2>&1 </dev/null &
session_started $!
# Up to 30 s: a machine busy building another release starts a compositor slowly.
session_wait "mutter did not come up" 300 test -S "$XDG_RUNTIME_DIR/wayland-yamanero" \
    || { cat "$state/mutter.log" >&2; exit 1; }
if $typing; then
    session_wait "mutter offers no remote desktop" 300 dbus-send --session --print-reply \
        --dest=org.gnome.Mutter.RemoteDesktop /org/gnome/Mutter/RemoteDesktop \
        org.freedesktop.DBus.Introspectable.Introspect || { cat "$state/mutter.log" >&2; exit 1; }
fi

export WAYLAND_DISPLAY=wayland-yamanero QT_QPA_PLATFORM=wayland
status=0
session_run "$@" || status=$?
[ "$status" -eq 0 ] || tail -n 40 "$state/mutter.log" >&2
exit $status
