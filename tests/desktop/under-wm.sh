#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Xvfb of the given size with a window manager, as a desktop has one:
# frames, placement, maximising. Where is the game's frame, where does a box stand, what does a
# maximise request do: none of it can be seen on the offscreen platform or a bare Xvfb.
#   under-wm.sh openbox|xfwm4 WIDTHxHEIGHT COMMAND [ARG...]
# Exits 77 (a skipped test to ctest) when Xvfb or that window manager is not installed.
set -eu
wm=$1 size=$2
shift 2
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed" >&2; exit 77; }
command -v "$wm" >/dev/null 2>&1 || { echo "$wm is not installed" >&2; exit 77; }
for tool in xprop xev; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool (x11-utils) is not installed" >&2; exit 77; }
done

# xfwm4 reads its settings through xfconf, on a session bus; a private one when there is none.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
    exec dbus-run-session -- "$0" "$wm" "$size" "$@"
fi

state=$(mktemp -d)
xvfb=""
manager=""
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$state"
}
trap cleanup EXIT INT TERM

# A free display number, which Xvfb writes once it listens.
mkfifo "$state/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$state/display" >"$state/xvfb.log" 2>&1 &
xvfb=$!
read -r number <"$state/display" || { cat "$state/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

case "$wm" in
    openbox) openbox --sm-disable >"$state/wm.log" 2>&1 </dev/null & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$state/wm.log" 2>&1 </dev/null & ;;
    *) "$wm" >"$state/wm.log" 2>&1 </dev/null & ;;
esac
manager=$!
# The window manager is there once it names its check window on the root.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    i=$((i + 1))
    if [ $i -gt 200 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "$wm did not come up on $DISPLAY" >&2
        cat "$state/wm.log" >&2
        exit 1
    fi
    sleep 0.05
done
# ...and it frames windows once it frames a probe's.
sh "$(dirname "$0")/frames-windows.sh" "$manager" || { cat "$state/wm.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
