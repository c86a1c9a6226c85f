#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Xvfb of the given size with a window manager, as a desktop has one:
# frames, placement, maximising. Where is the game's frame, where does a box stand, what does a
# maximise request do: none of it can be seen on the offscreen platform or a bare Xvfb. With none
# in place of a window manager, the command runs on the bare Xvfb, where nothing hands the keyboard
# from window to window but the program itself.
#   under-wm.sh none|openbox|xfwm4 WIDTHxHEIGHT COMMAND [ARG...]
# Exits 77 (a skipped test to ctest) when Xvfb or that window manager is not installed. With
# YAMANERO_WM_DELAY=SECONDS the window manager starts that much later, while the command runs.
set -eu
here=$(dirname "$0")
. "$here/../../scripts/usage.sh"
[ $# -ge 3 ] || usage
wm=$1 size=$2
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed" >&2; exit 77; }
[ "$wm" = none ] || command -v "$wm" >/dev/null 2>&1 || { echo "$wm is not installed" >&2; exit 77; }
for tool in xprop xev; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool (x11-utils) is not installed" >&2; exit 77; }
done

. "$here/session.sh"
# xfwm4 reads its settings through xfconf, on a session bus: a private one.
session_bus "$0" "$@"
shift 2
session_state
session_xvfb "$size" || { cat "$state/xvfb.log" >&2; exit 1; }
up=0
[ "$wm" = none ] || session_wm "$wm" "$state/wm.log" || up=$?
[ "$up" -ne 1 ] || echo "$wm did not come up on $DISPLAY" >&2
[ "$up" -eq 0 ] || { cat "$state/wm.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
status=0
session_run "$@" || status=$?
exit $status
