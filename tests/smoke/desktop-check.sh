#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game on one desktop: starts that desktop's compositor or window manager with a
# session bus and the accessibility bus, and plays the opening through tests/smoke/desktop_check.py,
# which checks what the desktop reports (the box over the game, the window's size after a maximise
# request) and that Exit ends the program with status 0.
#
#   desktop-check.sh mutter|mutter-x11|kwin|xfwm4|openbox [PROGRAM] [SHOTS]
#
# PROGRAM defaults to the installed /usr/games/yamanero. With SHOTS, a folder, the screen is
# pictured at each step there (X: import; Wayland: the compositor inside an Xvfb window, not
# headless). Each desktop needs, besides the game and its dependencies:
#   all:     python3 (Debian's, /usr/bin/python3) python3-pyatspi at-spi2-core dbus libglib2.0-bin
#   mutter:  mutter qt6-wayland gsettings-desktop-schemas             (GNOME, Wayland, headless)
#   mutter-x11: mutter xwayland gsettings-desktop-schemas x11-utils wmctrl (GNOME through XWayland)
#   kwin:    kwin-wayland kwin-style-breeze qt6-wayland                (Plasma, Wayland, virtual;
#            without a decoration style KWin leaves frames to the program, as GNOME does)
#   xfwm4:   xfwm4 xvfb x11-utils wmctrl                               (Xfce, X)
#   openbox: openbox xvfb x11-utils wmctrl                             (X)
#   SHOTS:   xvfb imagemagick
set -eu
desktop=$1
program=${2:-/usr/games/yamanero}
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${YAMANERO_DESKTOP_SESSION:-}" ]; then
    # A private session bus for the whole check; this script runs again inside it.
    export YAMANERO_DESKTOP_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

state=$(mktemp -d /tmp/yamanero-desktop.XXXXXX)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    # A helper the compositor started itself may still write its files there for a moment; what is
    # left then is the testbed's, and tidying up never decides the check's result.
    rm -rf "$state" 2>/dev/null || { sleep 1; rm -rf "$state" 2>/dev/null || true; }
}
trap cleanup EXIT INT TERM
export HOME="$state/home" XDG_RUNTIME_DIR="$state/runtime" XDG_CONFIG_HOME="$state/config" \
    XDG_CACHE_HOME="$state/cache" GSETTINGS_BACKEND=memory LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
[ -n "$shots" ] && mkdir -p "$shots" && shots=$(cd "$shots" && pwd)

wait_until() { # what, tries of 0.1 s, command...
    what=$1 tries=$2
    shift 2
    i=0
    until "$@" >/dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -le "$tries" ] || { echo "FAIL: $what"; return 1; }
        sleep 0.1
    done
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$state/atspi.log" 2>&1 &
pids="$pids $!"
wait_until "no accessibility bus" 300 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# An X server: the desktop itself under X, or a window to show a Wayland compositor in for pictures.
start_xvfb() {
    mkfifo "$state/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" >"$state/xvfb.log" 2>&1 &
    pids="$pids $!"
    read -r number <"$state/display"
    export DISPLAY=":$number"
    screen=$DISPLAY
}
screen=""

log="$state/desktop.log"
case "$desktop" in
mutter | mutter-x11)
    # The log gives every window's rectangle as mutter's constraints settle it. Through XWayland
    # the game is an X client, framed by mutter.
    x11=--no-x11
    [ "$desktop" = mutter-x11 ] && x11=""
    # XWayland's socket goes where every X server's does; a fresh system may not have the folder.
    [ -n "$x11" ] || [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    if [ -n "$shots" ]; then
        start_xvfb
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 MUTTER_VERBOSE=1 MUTTER_DEBUG=geometry,placement,keybindings \
            mutter --nested --wayland $x11 --wayland-display=wayland-yamanero >"$log" 2>&1 &
    else
        MUTTER_VERBOSE=1 MUTTER_DEBUG=geometry,placement,keybindings \
            mutter --headless --wayland $x11 --virtual-monitor 1280x1024 --wayland-display=wayland-yamanero \
            >"$log" 2>&1 &
    fi
    pids="$pids $!"
    kind=mutter
    if [ "$desktop" = mutter-x11 ]; then
        wait_until "mutter started no XWayland" 300 grep -q "Using public X11 display" "$log" \
            || { tail -n 40 "$log"; exit 1; }
        kind=x11
    fi
    ;;
kwin)
    # Debian 12's kwin_wayland carries a file capability that a container may refuse to run; a copy
    # without it, under the same name, runs everywhere.
    mkdir -p "$state/bin"
    install -m755 "$(command -v kwin_wayland)" "$state/bin/kwin_wayland"
    if [ -n "$shots" ]; then
        start_xvfb
        "$state/bin/kwin_wayland" --x11-display "$DISPLAY" --width 1280 --height 1024 --socket wayland-yamanero \
            --no-lockscreen >"$log" 2>&1 &
    else
        "$state/bin/kwin_wayland" --virtual --width 1280 --height 1024 --socket wayland-yamanero --no-lockscreen \
            >"$log" 2>&1 &
    fi
    pids="$pids $!"
    kind=kwin
    ;;
xfwm4 | openbox)
    start_xvfb
    if [ "$desktop" = xfwm4 ]; then
        xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 </dev/null &
    else
        openbox --sm-disable >"$log" 2>&1 </dev/null &
    fi
    pids="$pids $!"
    wait_until "$desktop did not come up" 300 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || { cat "$log"; exit 1; }
    sh "$here/../desktop/frames-windows.sh" "${pids##* }" || { cat "$log"; echo "FAIL: $desktop framed no window"; exit 1; }
    kind=x11
    ;;
*)
    sed -n '4,20p' "$0" >&2
    exit 2
    ;;
esac

if [ "$desktop" = mutter-x11 ]; then
    export DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    # mutter lets in only the clients that hold the key it wrote next to its socket.
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    export XAUTHORITY QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
elif [ "$kind" != x11 ]; then
    wait_until "the compositor did not come up" 300 test -S "$XDG_RUNTIME_DIR/wayland-yamanero" \
        || { tail -n 40 "$log"; exit 1; }
    export WAYLAND_DISPLAY=wayland-yamanero QT_QPA_PLATFORM=wayland
    [ -z "$shots" ] && unset DISPLAY
    [ "$kind" = kwin ] && wait_until "KWin has no scripting" 300 dbus-send --session --print-reply \
        --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Introspectable.Introspect
else
    export QT_QPA_PLATFORM=xcb
fi

# GNOME on Debian 12 (mutter 43, Qt 6.4) has no dialog protocol shared with the toolkit: a box opens
# where mutter puts any new window.
if [ "$kind" = mutter ] && [ "$(mutter --version | sed -n 's/^mutter \([0-9]*\).*/\1/p')" -lt 44 ]; then
    export DESKTOP_BOX_ELSEWHERE="mutter before 44 has no dialog protocol"
fi

shot=""
[ -n "$shots" ] && shot="import -display $screen -window root $shots/$desktop-{}.png"
status=0
SMOKE_SHOT="$shot" DESKTOP_LOG="$log" /usr/bin/python3 "$here/desktop_check.py" "$kind" "$program" "$state/game.log" \
    || status=$?
[ -n "${DESKTOP_KEEP_LOG:-}" ] && cp "$log" "$DESKTOP_KEEP_LOG"
if [ "$status" -ne 0 ]; then
    echo "--- the game said:"; tail -n 40 "$state/game.log"
    echo "--- $desktop said:"; tail -n 60 "$log"
fi
exit "$status"
