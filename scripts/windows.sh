#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make windows and make test-windows: the game built for 64-bit Windows in a clean Debian 13
# system, with Debian 13's MinGW-w64 (GCC 14) against Qt built from Debian 13's own qt6-base source.
#
#   windows.sh [--work DIR] [--jobs N] build|test
#
# build: the zip yamanero-VERSION-windows-x86_64.zip and the installer yamanero-VERSION-setup.exe
# (CMake preset windows, cpack), both left in build-windows/ of the checkout. test: the same, then
# the suite as Windows programs under Wine (ctest), the zip's program under Wine driven by XTest on
# an Xvfb (tests/windows/real-window.sh), and the installer run, started and uninstalled under Wine
# (tests/windows/installer.sh); their pictures land in build-windows/shots.
#
# The system is an mmdebstrap --variant=apt tarball of trixie, with the source lines beside the
# binary ones, from the mirror that this machine's apt sources name; Qt's build (Core, Gui,
# Widgets, Test, the windows and offscreen platforms) is a tarball named after the qt6-base
# version it was built from. Both are made once and kept in DIR (default
# /var/tmp/yamanero-windows); each run unpacks the system afresh into DIR/system, and Qt into it.
# N is how many jobs each build runs (default: every core). Needs root, or a user whose
# unprivileged user namespaces the kernel allows (as mmdebstrap's unshare mode does).
set -eu
export LC_ALL=C.UTF-8
unset LANGUAGE
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"
work=/var/tmp/yamanero-windows
jobs=$(nproc)
take_options "$@"
shift "$taken"
[ $# -eq 1 ] || usage
case "$1" in build|test) what=$1 ;; *) usage ;; esac

mirror=$(sh "$top/scripts/mirror.sh")
mkdir -p "$work"
work=$(cd "$work" && pwd)
started=$(date +%s)

# minutes SINCE: the minutes and seconds from the date SINCE (seconds) until now.
minutes() { t=$(( $(date +%s) - $1 )); echo "$((t / 60))m$((t % 60))s"; }

# What the system holds: the cross compilers and the host's Qt tools of the same Qt (moc, rcc,
# uic, and the CMake files that name them), CMake and Ninja, GoogleTest's sources, Wine with its own
# fonts (its caption buttons' glyphs and its dialog face), nsis,
# the ico maker, and an X server with a window manager and XTest's hands for the real window.
# The installer is a 32-bit program, as NSIS makes them, which 64-bit Windows runs as it is and
# Wine only with its 32-bit half (wine32, of i386).
packages="g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev
 googletest wine wine64 wine32:i386 fonts-wine nsis icoutils xvfb xauth openbox xdotool x11-utils imagemagick"
# The Liberation fonts the program carries are unpacked beside, not installed: Wine would find
# installed ones among the system's, and the program must do with those it carries.
fonts_hook='chroot "$1" sh -c "cd /tmp && apt-get download fonts-liberation && dpkg-deb -x fonts-liberation_*.deb /opt/liberation && rm fonts-liberation_*.deb"'
# The tarball is named after what it holds, so that a changed list makes a new one.
key=$(echo "$packages $fonts_hook" | tr -s ' \n' ' ' | md5sum | cut -c1-8)
tarball="$work/trixie-windows-$key.tar"
if [ ! -s "$tarball" ]; then
    echo "windows.sh: making the Debian 13 system ($tarball)"
    t0=$(date +%s)
    # A snapshot mirror's Release files may carry a Valid-Until that has passed.
    mmdebstrap --mode=unshare --variant=apt --architectures=amd64,i386 --aptopt='Acquire::Check-Valid-Until "false"' \
        --include="$(echo $packages | tr ' ' ',')" --customize-hook="$fonts_hook" trixie "$tarball.new.$$.tar" \
        "deb $mirror trixie main" "deb-src $mirror trixie main" >"$work/mmdebstrap.log" 2>&1 \
        || { rm -f "$tarball.new.$$.tar"; echo "windows.sh: mmdebstrap failed (see $work/mmdebstrap.log)" >&2; exit 1; }
    mv "$tarball.new.$$.tar" "$tarball"
    echo "windows.sh: system made in $(minutes "$t0")"
fi

system="$work/system"
rm -rf "$system"
mkdir -p "$system"
tar -x -f "$tarball" -C "$system" --exclude='./dev/*'

# in_system COMMAND: runs the shell command COMMAND as root in the system, in mount and process
# namespaces of its own, with the checkout at /src and DIR at /work; the network stays (apt-get
# source needs it). A user other than root is root there in a user namespace of its own, where the
# system's files, unpacked by that user, are all root's.
as_root=""
[ "$(id -u)" -eq 0 ] || as_root=--map-root-user
in_system() {
    unshare $as_root --mount --pid --fork --kill-child sh -c '
        set -e
        root=$1
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount -t tmpfs tmpfs "$root/tmp"
        mkdir -p "$root/src" "$root/work"
        mount --bind "$2" "$root/src"
        mount --bind "$3" "$root/work"
        cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
            JOBS="$4" sh -euc "$5"' sh "$system" "$top" "$work" "$jobs" "$1"
}

qt_version=$(in_system "dpkg-query -W -f '\${source:Version}' qt6-base-dev")
qt_tarball="$work/qt6-base-$qt_version-windows-x86_64.tar"
if [ ! -s "$qt_tarball" ]; then
    echo "windows.sh: building Qt $qt_version for Windows ($qt_tarball)"
    t0=$(date +%s)
    in_system "sh /src/scripts/windows-qt.sh /work/$(basename "$qt_tarball").new.$$" >"$work/qt-build.log" 2>&1 \
        || { rm -f "$qt_tarball.new.$$"; echo "windows.sh: Qt's build failed (see $work/qt-build.log)" >&2; exit 1; }
    mv "$qt_tarball.new.$$" "$qt_tarball"
    echo "windows.sh: Qt built in $(minutes "$t0")"
fi
tar -x -f "$qt_tarball" -C "$system"

t0=$(date +%s)
in_system "sh /src/scripts/windows-game.sh $what" || { echo "windows.sh: FAILED after $(minutes "$started")" >&2; exit 1; }
echo "windows.sh: the game's $what took $(minutes "$t0"); all of it $(minutes "$started")"
