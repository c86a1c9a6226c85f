# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the game or its tests on a desktop (tests/smoke/*.sh,
# tests/desktop/under-wm.sh), from beside them: "$(dirname "$0")/../desktop/session.sh". It gives
# them a desktop session in parts: a private session bus, an Xvfb, a window manager that frames
# windows, the accessibility bus, and on exit everything it started stopped again. The functions
# print only what went wrong and return non-zero; each script says what failed in its own words.
#
# YAMANERO_WM_DELAY=SECONDS starts the window manager that much later, in the background, as on a
# slow desktop: session_wm then returns at once, and the caller's command runs before there is one.
#
# YAMANERO_TEST_TIME_SCALE=N (a whole number, 1 unset; ctest hands the build's down) makes every
# wait here N times as long, where the system emulates its CPU.
#
# Each function's state is in variables named session_*; the scripts' own names are left alone.

session_scale=${YAMANERO_TEST_TIME_SCALE:-1}

session_pids=""
session_state=""
session_dir=""

# session_cleanup: stops what the session started and removes the state folder, if it made one.
session_cleanup() {
    for session_pid in $session_pids; do kill "$session_pid" 2>/dev/null || true; done
    # A helper a compositor started itself may still write its files there for a moment; what is
    # left then is the testbed's, and tidying up never decides the result.
    [ -z "$session_state" ] || rm -rf "$session_state" 2>/dev/null \
        || { sleep 1; rm -rf "$session_state" 2>/dev/null || true; }
}
trap session_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# session_started PID: PID is stopped on exit too.
session_started() {
    session_pids="$session_pids $1"
}

# session_bus SCRIPT [ARG...]: runs the calling script (sh SCRIPT ARG...) again in a private session
# bus, where the accessibility bus and xfwm4's settings (xfconf) are found, unless it runs in the
# one it asked for already. Without dbus-run-session the script goes on without a bus of its own.
session_bus() {
    if [ -n "${YAMANERO_SESSION_BUS:-}" ] && [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        # Not handed down: a script the command runs asks for its own bus again.
        unset YAMANERO_SESSION_BUS
        return 0
    fi
    command -v dbus-run-session >/dev/null 2>&1 || return 0
    export YAMANERO_SESSION_BUS=1
    exec dbus-run-session -- sh "$@"
}

# session_logs NAME: logs, a new folder for the logs of NAME's run, kept after it in autopkgtest's
# scratch folder or /tmp; shots, where the pictures go (SHOTS, or autopkgtest's artifacts), made if
# named; and the programs' messages in one language.
session_logs() {
    logs=$(mktemp -d "${AUTOPKGTEST_TMP:-/tmp}/$1.XXXXXX")
    session_dir=$logs
    shots=${SHOTS:-${AUTOPKGTEST_ARTIFACTS:-}}
    [ -z "$shots" ] || mkdir -p "$shots"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset LANGUAGE
}

# session_state: state, a new folder for one run's files, removed on exit.
session_state() {
    session_state=$(mktemp -d /tmp/yamanero-desktop.XXXXXX)
    state=$session_state
    session_dir=$state
}

# session_xvfb WIDTHxHEIGHT [:NUMBER]: an Xvfb with that screen, and DISPLAY set to it once it
# listens (what it said goes to xvfb.log in the folder of session_logs or session_state). Returns 1
# if it does not start. Without NUMBER it takes the first free display, which it writes back
# (-displayfd) once it listens. With NUMBER (x11-smoke's own) it takes that one and listens only on
# the socket in this system's /tmp, not on the abstract one (-nolisten local): the abstract socket
# is shared by every system on the machine, several autopkgtest or sbuild chroots at once, so the
# first free display may well be another system's there.
session_xvfb() {
    mkfifo "$session_dir/display"
    Xvfb ${2:-} -displayfd 3 -screen 0 "${1}x24" -nolisten tcp ${2:+-nolisten local} -noreset \
        3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
    session_started $!
    # Xvfb writes the number once it listens, or closes the pipe as it fails.
    read -r session_number <"$session_dir/display" || return 1
    export DISPLAY=":$session_number"
}

# session_wm openbox|xfwm4|COMMAND LOG: starts that window manager on DISPLAY, writing to LOG, and
# waits until it names its check window on the root (_NET_SUPPORTING_WM_CHECK) and then until it
# frames a probe window (session_frames). Returns 1 if it names none within 30 s or stops, 2 if it
# frames no window. With YAMANERO_WM_DELAY it returns at once and the window manager starts later.
session_wm() {
    session_log=$2
    case "$1" in
    openbox) set -- openbox --sm-disable ;;
    xfwm4) set -- xfwm4 --compositor=off --sm-client-disable ;;
    *) set -- "$1" ;;
    esac
    if [ -n "${YAMANERO_WM_DELAY:-}" ]; then
        (sleep "$YAMANERO_WM_DELAY" && exec "$@") >"$session_log" 2>&1 </dev/null &
        session_started $!
        return 0
    fi
    "$@" >"$session_log" 2>&1 </dev/null &
    session_manager=$!
    session_started $session_manager
    session_i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        session_i=$((session_i + 1))
        if [ $session_i -gt $((300 * session_scale)) ] || ! kill -0 "$session_manager" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
    done
    session_frames "$session_manager" || return 2
}

# session_frames MANAGER_PID: waits until the window manager on DISPLAY frames the windows mapped
# from now on. A window manager names its check window on the root before it has loaded its theme
# and fonts, and a window mapped meanwhile may never be framed: openbox on a cold font cache leaves
# it bare and unmapped. So a probe window is mapped; one left bare for a second goes and a new one
# is mapped, until one is framed. Returns 1 if none is within about 20 s, or once the window
# manager MANAGER_PID has gone.
session_frames() {
    session_probe_name=yamanero-wm-probe.$$
    session_tries=0
    while [ $session_tries -lt $((20 * session_scale)) ] && kill -0 "$1" 2>/dev/null; do
        session_tries=$((session_tries + 1))
        xev -name "$session_probe_name" -geometry 10x10+0+0 >/dev/null 2>&1 &
        session_probe=$!
        session_i=0
        until session_framed || [ $session_i -ge $((20 * session_scale)) ]; do
            session_i=$((session_i + 1))
            sleep 0.05
        done
        session_ok=0
        if session_framed; then session_ok=1; fi
        kill "$session_probe" 2>/dev/null || true
        wait "$session_probe" 2>/dev/null || true
        # The probe's window goes with its connection; the caller's windows come after it.
        session_i=0
        while xprop -name "$session_probe_name" WM_NAME >/dev/null 2>&1 && [ $session_i -lt $((100 * session_scale)) ]; do
            session_i=$((session_i + 1))
            sleep 0.05
        done
        [ $session_ok -eq 0 ] || return 0
    done
    echo "the window manager on $DISPLAY framed no window" >&2
    return 1
}

session_framed() {
    xprop -name "$session_probe_name" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="
}

# session_wait WHAT TRIES COMMAND...: runs COMMAND every 0.1 s until it succeeds, TRIES times more
# at most; then says "FAIL: WHAT" and returns 1.
session_wait() {
    session_what=$1 session_tries=$2
    shift 2
    session_i=0
    until "$@" >/dev/null 2>&1; do
        session_i=$((session_i + 1))
        [ "$session_i" -le $((session_tries * session_scale)) ] || { echo "FAIL: $session_what"; return 1; }
        sleep 0.1
    done
}

# session_a11y: the accessibility bus on the session bus, switched on, as a desktop session has
# them, so that a smoke reaches the game as an assistive tool would. Says "FAIL: no accessibility
# bus" and returns 1 if it is not there within 30 s.
session_a11y() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/atspi.log" 2>&1 &
    session_started $!
    session_wait "no accessibility bus" 300 \
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress || return 1
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# session_run COMMAND...: runs the test COMMAND, and again until it passes, up to
# YAMANERO_TEST_TRIES times (1 unset), then returns its last status; a skip (77) is not tried again.
# The typing-ahead tests try twice: on a busy machine about one burst in a few hundred still loses
# its shortcut (the README says where), while a change that loses the keys loses them in every try.
session_run() {
    session_try=1
    session_status=0
    while :; do
        session_status=0
        "$@" || session_status=$?
        [ "$session_status" -ne 0 ] && [ "$session_status" -ne 77 ] \
            && [ "$session_try" -lt "${YAMANERO_TEST_TRIES:-1}" ] || return "$session_status"
        echo "try $session_try failed (status $session_status); trying again" >&2
        session_try=$((session_try + 1))
    done
}
