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
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/usage.sh"
. "$here/../desktop/session.sh"
[ $# -ge 1 ] || usage
# A private session bus for the whole check; this script runs again inside it.
session_bus "$0" "$@"
desktop=$1
program=${2:-/usr/games/yamanero}
shots=${3:-}

session_state
export HOME="$state/home" XDG_RUNTIME_DIR="$state/runtime" XDG_CONFIG_HOME="$state/config" \
    XDG_CACHE_HOME="$state/cache" GSETTINGS_BACKEND=memory LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
[ -n "$shots" ] && mkdir -p "$shots" && shots=$(cd "$shots" && pwd)
session_a11y

# An X server: the desktop itself under X, or a window to show a Wayland compositor in for pictures.
start_xvfb() {
    session_xvfb 1280x1024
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
    session_started $!
    kind=mutter
    if [ "$desktop" = mutter-x11 ]; then
        session_wait "mutter started no XWayland" 300 grep -q "Using public X11 display" "$log" \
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
    session_started $!
    kind=kwin
    ;;
xfwm4 | openbox)
    start_xvfb
    up=0
    session_wm "$desktop" "$log" || up=$?
    [ "$up" -ne 1 ] || { echo "FAIL: $desktop did not come up"; cat "$log"; exit 1; }
    [ "$up" -eq 0 ] || { cat "$log"; echo "FAIL: $desktop framed no window"; exit 1; }
    kind=x11
    ;;
*)
    usage
    ;;
esac

if [ "$desktop" = mutter-x11 ]; then
    export DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    # mutter lets in only the clients that hold the key it wrote next to its socket.
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    export XAUTHORITY QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
elif [ "$kind" != x11 ]; then
    session_wait "the compositor did not come up" 300 test -S "$XDG_RUNTIME_DIR/wayland-yamanero" \
        || { tail -n 40 "$log"; exit 1; }
    export WAYLAND_DISPLAY=wayland-yamanero QT_QPA_PLATFORM=wayland
    [ -z "$shots" ] && unset DISPLAY
    [ "$kind" = kwin ] && session_wait "KWin has no scripting" 300 dbus-send --session --print-reply \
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
