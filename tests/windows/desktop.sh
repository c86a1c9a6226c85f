# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts beside it, after tests/desktop/session.sh: their desktop (a 1280 x 1024
# Xvfb on display :$number with openbox), the folder of pictures $shots, and how they tell a step.
mkdir -p "$shots"
session_state
export LANG=C.UTF-8 LC_ALL=C.UTF-8
session_xvfb 1280x1024 ":$number" || { cat "$state/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
session_wm openbox "$state/openbox.log" || { cat "$state/openbox.log"; echo "FAIL: openbox framed no window"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }
