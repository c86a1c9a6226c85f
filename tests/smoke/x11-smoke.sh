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
program=${1:-/usr/games/yamanero}
shots=${SHOTS:-${AUTOPKGTEST_ARTIFACTS:-}}
logs=$(mktemp -d "${AUTOPKGTEST_TMP:-/tmp}/x11-smoke.XXXXXX")
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE WAYLAND_DISPLAY

# A display number of our own: the abstract socket is shared by every system on the machine, so
# only the one in this system's /tmp is used.
display=:$(( 70 + $$ % 500 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -nolisten local >"$logs/xvfb.log" 2>&1 &
xvfb=$!
openbox=""
trap 'kill $openbox $xvfb 2>/dev/null || true' EXIT
# Up to a minute: a machine busy building another release starts a server slowly.
for i in $(seq 1 600); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display "$display" >/dev/null 2>&1 || { cat "$logs/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY="$display"
openbox >"$logs/openbox.log" 2>&1 &
openbox=$!
# The window manager is up once it owns the screen's manager selection.
for i in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# ...and frames windows once it frames a probe's.
sh "$here/../desktop/frames-windows.sh" "$openbox" || { cat "$logs/openbox.log"; echo "FAIL: openbox framed no window"; exit 1; }

shot=""
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    # The screen grabbed through its windows: under Xvfb with newer Qt, a box over the game window
    # reads black in a plain dump of the root window (xwd -root).
    shot="import -window root $shots/x11-{}.png"
fi
status=0
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SMOKE_SHOT="$shot" \
    sh "$here/a11y-session.sh" /usr/bin/python3 "$here/desktop_smoke.py" "$program" "$logs/yamanero.log" || status=$?
[ "$status" -eq 0 ] || { cat "$logs/yamanero.log" "$logs/xvfb.log" "$logs/openbox.log"; exit "$status"; }
