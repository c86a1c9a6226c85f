#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's opening played natively on Wayland (desktop_smoke.py), under a headless weston with
# Qt's wayland platform and no X display, and the app_id the game gives the compositor. Run by
# autopkgtest on the installed package (debian/tests/control), and by hand on any build. Exits 77,
# skipped, where Qt is older than 6.5: on Debian 12, Qt 6.4's wayland plugin crashes under
# weston 10, with the game and with a bare input dialog alike. Pictures of the window and of the
# boxes go to SHOTS, or to autopkgtest's artifacts. The system's own python3 runs the smoke, the one
# python3-pyatspi is for.
#
#   wayland-smoke.sh [PROGRAM]      (default /usr/games/yamanero)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
qt=$(dpkg-query -W -f='${Version}' libqt6core6t64 2>/dev/null || dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || true)
if [ -n "$qt" ] && dpkg --compare-versions "$qt" lt 6.5; then
    echo "skipped: Qt $qt's wayland plugin cannot run the game (it needs Qt 6.5 or later)"
    exit 77
fi

. "$here/../desktop/session.sh"
session_bus "$0" "$@"
program=${1:-/usr/games/yamanero}
session_logs wayland-smoke
unset DISPLAY

export XDG_RUNTIME_DIR="$logs/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# --debug lets weston-screenshooter take pictures.
weston --backend=headless --renderer=pixman --width=1280 --height=1024 --socket=wayland-77 \
    --idle-time=0 $( [ -n "$shots" ] && echo --debug ) >"$logs/weston.log" 2>&1 &
session_started $!
# Up to a minute: a machine busy building another release starts a server slowly.
session_wait "weston did not start" 600 test -S "$XDG_RUNTIME_DIR/wayland-77" || { cat "$logs/weston.log"; exit 1; }
session_a11y

shot=""
[ -z "$shots" ] \
    || shot="cd $shots && weston-screenshooter >/dev/null 2>&1; for f in wayland-screenshot-*.png; do mv \"\$f\" wayland-{}.png; done"
status=0
# WAYLAND_DEBUG shows what the program asks of the compositor: its app_id among it.
WAYLAND_DISPLAY=wayland-77 QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client \
    SMOKE_SHOT="$shot" /usr/bin/python3 "$here/desktop_smoke.py" "$program" "$logs/yamanero.log" || status=$?
# The id the project gives its desktop entry, written once in cmake/Identity.cmake.
app_id=$(sed -n 's/^set(YAMANERO_APP_ID "\(.*\)")$/\1/p' "$here/../../cmake/Identity.cmake")
if [ "$status" -eq 0 ]; then
    grep -qF "set_app_id(\"$app_id\")" "$logs/yamanero.log" \
        || { status=1; echo "FAIL: the program did not give the compositor its app_id ${app_id:-(none found)}"; }
fi
[ "$status" -eq 0 ] || { tail -n 40 "$logs/yamanero.log"; cat "$logs/weston.log"; exit "$status"; }
echo "ok: a native Wayland client, app_id $app_id"
