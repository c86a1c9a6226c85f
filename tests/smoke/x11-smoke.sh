#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's opening played on X (desktop_smoke.py), under Xvfb with the openbox window manager:
# the nickname, the 642 x 449 window, a box opened and closed, Exit with status 0. Run by
# autopkgtest on the installed package (debian/tests/control), and by hand on any build.
# Pictures of the window and of the boxes (import -window root) go to SHOTS, or to autopkgtest's
# artifacts; the logs of the game, Xvfb and openbox to autopkgtest's scratch folder or /tmp.
# The system's own python3 runs the smoke, the one python3-pyatspi is for.
#
#   x11-smoke.sh [PROGRAM]      (default /usr/games/yamanero)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/session.sh"
session_bus "$0" "$@"
program=${1:-/usr/games/yamanero}
session_logs x11-smoke
unset WAYLAND_DISPLAY

# A display number of our own: the abstract socket is shared by every system on the machine, so
# only the one in this system's /tmp is used.
session_xvfb 1280x1024 ":$(( 70 + $$ % 500 ))" || { cat "$logs/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
session_wm openbox "$logs/openbox.log" || { cat "$logs/openbox.log"; echo "FAIL: openbox framed no window"; exit 1; }
session_a11y

shot=""
# The screen grabbed through its windows: under Xvfb with newer Qt, a box over the game window
# reads black in a plain dump of the root window (xwd -root).
[ -z "$shots" ] || shot="import -window root $shots/x11-{}.png"
status=0
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SMOKE_SHOT="$shot" \
    /usr/bin/python3 "$here/desktop_smoke.py" "$program" "$logs/yamanero.log" || status=$?
[ "$status" -eq 0 ] || { cat "$logs/yamanero.log" "$logs/xvfb.log" "$logs/openbox.log"; exit "$status"; }
