#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on Wayland under a headless mutter, GNOME's compositor, with Qt's wayland platform and
# no X display: the test types as the player through the remote desktop mutter offers on the
# session bus (org.gnome.Mutter.RemoteDesktop), a private one. Nothing hands the keyboard from a
# closed box to the window but the compositor, asked by the program.
#   mutter-typing.sh COMMAND [ARG...]
# Exits 77 (a skipped test to ctest) when mutter, dbus-run-session or Qt's wayland platform
# (qt6-wayland, in the folder YAMANERO_QT_PLUGINS names) is not installed.
set -eu
here=$(dirname "$0")
. "$here/../../scripts/usage.sh"
[ $# -ge 1 ] || usage
for tool in mutter dbus-run-session; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 77; }
done
if [ -n "${YAMANERO_QT_PLUGINS:-}" ] && ! [ -e "$YAMANERO_QT_PLUGINS/platforms/libqwayland-generic.so" ]; then
    echo "Qt's wayland platform (qt6-wayland) is not installed" >&2
    exit 77
fi

. "$here/session.sh"
session_bus "$0" "$@"
session_state
export HOME="$state/home" XDG_RUNTIME_DIR="$state/runtime" XDG_CONFIG_HOME="$state/config" \
    XDG_CACHE_HOME="$state/cache" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 --wayland-display=wayland-yamanero \
    >"$state/mutter.log" 2>&1 &
session_started $!
# Up to a minute: a machine busy building another release starts a compositor slowly.
session_wait "mutter did not come up" 600 test -S "$XDG_RUNTIME_DIR/wayland-yamanero" \
    || { cat "$state/mutter.log" >&2; exit 1; }
session_wait "mutter offers no remote desktop" 600 dbus-send --session --print-reply \
    --dest=org.gnome.Mutter.RemoteDesktop /org/gnome/Mutter/RemoteDesktop org.freedesktop.DBus.Introspectable.Introspect \
    || { cat "$state/mutter.log" >&2; exit 1; }

export WAYLAND_DISPLAY=wayland-yamanero QT_QPA_PLATFORM=wayland
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || tail -n 40 "$state/mutter.log" >&2
exit $status
