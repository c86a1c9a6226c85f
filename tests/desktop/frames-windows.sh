#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Waits until the window manager on $DISPLAY frames the windows mapped from now on.
#   frames-windows.sh MANAGER_PID
# A window manager names its check window on the root (_NET_SUPPORTING_WM_CHECK) before it has
# loaded its theme and fonts, and a window mapped meanwhile may never be framed: openbox on a cold
# font cache leaves it bare and unmapped. So a probe window is mapped; one left bare for a second
# goes and a new one is mapped, until one is framed. Exits 1 if none is within about 20 s, or once
# the window manager MANAGER_PID has gone.
set -eu
manager=$1
name=yamanero-wm-probe.$$

framed() {
    xprop -name "$name" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="
}

tries=0
while [ $tries -lt 20 ] && kill -0 "$manager" 2>/dev/null; do
    tries=$((tries + 1))
    xev -name "$name" -geometry 10x10+0+0 >/dev/null 2>&1 &
    probe=$!
    i=0
    until framed || [ $i -ge 20 ]; do
        i=$((i + 1))
        sleep 0.05
    done
    ok=0
    framed && ok=1
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    # The probe's window goes with its connection; the caller's windows come after it.
    i=0
    while xprop -name "$name" WM_NAME >/dev/null 2>&1 && [ $i -lt 100 ]; do
        i=$((i + 1))
        sleep 0.05
    done
    [ $ok -eq 0 ] || exit 0
done
echo "the window manager on $DISPLAY framed no window" >&2
exit 1
