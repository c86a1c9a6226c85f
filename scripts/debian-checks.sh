#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks that scripts/test-debian.sh runs inside a throwaway Debian system, as root, from the
# top of a fresh clone:
#   debian-checks.sh test      make test, both passes, with compiler warnings as errors
#   debian-checks.sh package   make package, apt-get installs it, and the installed program plays
#                              its opening under Xvfb (X11)
#   debian-checks.sh wayland   the game built here plays its opening natively on Wayland, under a
#                              headless weston, with Qt's wayland platform and no X display
# SHOTS, when set, is a folder where the last two leave pictures of the window and of a box.
set -eu
JOBS=${JOBS:-$(nproc)}
SHOTS=${SHOTS:-}

# session COMMAND...: COMMAND in a private session bus with the accessibility bus switched on, as
# a desktop session has them.
session() {
    dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        for i in $(seq 1 100); do
            dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
                >/dev/null 2>&1 && break
            sleep 0.1
        done
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            variant:boolean:true >/dev/null
        "$@"' session "$@"
}

SMOKE_PACKAGES="dbus dbus-daemon at-spi2-core python3-pyatspi"

case "${1:-}" in
test)
    # A warning of CMake's fails too: each Qt release finds its modules in its own way.
    { made=0; make test WERROR=ON JOBS="$JOBS" 2>&1 || made=$?; echo "$made" >/tmp/make-test.status; } \
        | tee /tmp/make-test.log
    status=$(cat /tmp/make-test.status)
    [ "$status" -eq 0 ] || exit "$status"
    if grep -q '^CMake Warning' /tmp/make-test.log; then
        echo "debian-checks.sh: CMake warned (see above)" >&2
        exit 1
    fi
    ;;
package)
    make package WERROR=ON JOBS="$JOBS"
    sh scripts/install-deps.sh only $SMOKE_PACKAGES xvfb x11-utils $( [ -n "$SHOTS" ] && echo imagemagick )
    env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ./build/yamanero_*.deb
    # Only the socket in this system's own /tmp: the abstract one is shared by every system on the
    # machine, so two releases checked side by side would meet on one display.
    Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp -nolisten local >/tmp/xvfb.log 2>&1 &
    xvfb=$!
    # Up to a minute: a machine busy building another release starts a server slowly.
    for i in $(seq 1 600); do xdpyinfo -display :77 >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo -display :77 >/dev/null 2>&1 || { cat /tmp/xvfb.log; echo "FAIL: Xvfb did not start"; exit 1; }
    shot=""
    # The screen grabbed through its windows: under Xvfb with newer Qt, a box over the game window
    # reads black in a plain dump of the root window (xwd -root), though a dump of the box itself
    # and this grab show it drawn.
    [ -n "$SHOTS" ] && shot="import -display :77 -window root $SHOTS/x11-{}.png"
    status=0
    (
        unset WAYLAND_DISPLAY
        export DISPLAY=:77 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SMOKE_SHOT="$shot" LANG=C.UTF-8
        session python3 tests/smoke/desktop_smoke.py /usr/games/yamanero /tmp/yamanero-x11.log
    ) || status=$?
    kill "$xvfb" 2>/dev/null || true
    [ "$status" -eq 0 ] || { cat /tmp/yamanero-x11.log /tmp/xvfb.log; exit "$status"; }
    ;;
wayland)
    sh scripts/install-deps.sh play
    sh scripts/install-deps.sh only $SMOKE_PACKAGES weston qt6-wayland
    # The game alone, as make play builds it, when make test has not built it already.
    if [ ! -x build/yamanero ]; then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_BENCH=OFF
        cmake --build build -j "$JOBS" --target yamanero
    fi
    export XDG_RUNTIME_DIR=/tmp/wayland-runtime
    rm -rf "$XDG_RUNTIME_DIR"; mkdir -m 700 "$XDG_RUNTIME_DIR"
    # --debug lets weston-screenshooter take pictures.
    weston --backend=headless --renderer=pixman --width=1280 --height=1024 --socket=wayland-77 \
        --idle-time=0 $( [ -n "$SHOTS" ] && echo --debug ) >/tmp/weston.log 2>&1 &
    weston=$!
    for i in $(seq 1 600); do [ -S "$XDG_RUNTIME_DIR/wayland-77" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/wayland-77" ] || { cat /tmp/weston.log; echo "FAIL: weston did not start"; exit 1; }
    shot=""
    [ -n "$SHOTS" ] && shot="cd $SHOTS && weston-screenshooter >/dev/null 2>&1; for f in wayland-screenshot-*.png; do mv \"\$f\" wayland-{}.png; done"
    status=0
    # WAYLAND_DEBUG shows what the program asks of the compositor: its app_id among it.
    (
        unset DISPLAY
        export WAYLAND_DISPLAY=wayland-77 QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
            WAYLAND_DEBUG=client SMOKE_SHOT="$shot" LANG=C.UTF-8
        session python3 tests/smoke/desktop_smoke.py "$PWD/build/yamanero" /tmp/yamanero-wayland.log
    ) || status=$?
    kill "$weston" 2>/dev/null || true
    # The id the project gives its desktop entry, written once in cmake/Identity.cmake.
    app_id=$(sed -n 's/^set(YAMANERO_APP_ID "\(.*\)")$/\1/p' cmake/Identity.cmake)
    if [ "$status" -eq 0 ]; then
        grep -qF "set_app_id(\"$app_id\")" /tmp/yamanero-wayland.log \
            || { status=1; echo "FAIL: the program did not give the compositor its app_id ${app_id:-(none found)}"; }
    fi
    [ "$status" -eq 0 ] || { tail -n 40 /tmp/yamanero-wayland.log; cat /tmp/weston.log; exit "$status"; }
    echo "ok: a native Wayland client, app_id $app_id"
    ;;
*)
    sed -n '4,12p' "$0" >&2
    exit 2
    ;;
esac
