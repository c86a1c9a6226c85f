#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and packaging the game need, and any named as
# arguments. Packages that are already there are not fetched again, so a second run needs no network.
set -eu

PACKAGES="cmake make g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libgtest-dev fonts-liberation
desktop-file-utils appstream dpkg-dev file binutils libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
git reuse lintian diffoscope-minimal"
# Anything more that a target needs only for itself comes as arguments (make bench: xvfb python3).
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
