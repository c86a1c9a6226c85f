#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a make target needs, and any more named after the group.
# Packages that are already there are not fetched again, so a second run needs no network and
# runs no apt at all.
#   install-deps.sh play [PACKAGE...]   the game alone (make play)
#   install-deps.sh build [PACKAGE...]  the game, its tests, tools and benchmark (make build, check)
#   install-deps.sh package [PACKAGE...] the game and what makes its package (make package)
#   install-deps.sh test [PACKAGE...]   all of these, and the packaging checks (make test)
#   install-deps.sh only PACKAGE...     just the packages named
# The same names resolve on Debian 12, 13 and unstable.
set -eu

PLAY="cmake make g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation"
BUILD="$PLAY pkg-config qt6-base-private-dev libgtest-dev libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev git"
PACKAGE="$PLAY dpkg-dev debhelper file"
TEST="$BUILD $PACKAGE desktop-file-utils appstream binutils reuse lintian diffoscope-minimal"

group=${1:-test}
[ $# -gt 0 ] && shift
case "$group" in
    play) PACKAGES=$PLAY ;;
    build) PACKAGES=$BUILD ;;
    package) PACKAGES=$PACKAGE ;;
    test) PACKAGES=$TEST ;;
    only) PACKAGES="" ;;
    *) echo "usage: install-deps.sh play|build|package|test [PACKAGE...] | only PACKAGE..." >&2; exit 2 ;;
esac
PACKAGES="$PACKAGES $*"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "These packages are missing and need root to install:$missing" >&2
    exit 1
fi

echo "Installing:$missing"
# A fresh machine has no package lists yet.
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
