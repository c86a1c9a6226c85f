#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by windows.sh inside its Debian 13 system: Qt built for 64-bit Windows from the system's own
# qt6-base source, and what the game and its tests use of it installed in /opt/qt6-windows, then
# packed into the tarball TARBALL (paths from /).
#
#   windows-qt.sh TARBALL
#
# The host's moc, rcc and uic are the system's own, of the same version (QT_HOST_PATH). Left out:
# what the game does not use (SQL, the network, D-Bus, printing) and the tablet events, whose
# third-party sources (wintab) Debian's source leaves out. JOBS says how many jobs Ninja runs.
set -eu
. /src/scripts/usage.sh
[ $# -eq 1 ] || usage
prefix=/opt/qt6-windows
cd /tmp
# As root in a namespace of one user, apt cannot drop to its own.
apt-get -o APT::Sandbox::User=root -q update
apt-get -o APT::Sandbox::User=root -q source qt6-base >apt-source.log
source=$(find /tmp -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
cmake -S "$source" -B /tmp/qt-build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/src/cmake/mingw-w64-x86_64.cmake \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openglwidgets=OFF
cmake --build /tmp/qt-build --parallel "$JOBS"
cmake --install /tmp/qt-build
# The licences of Qt and of the third-party code its build took in, for the zip.
mkdir -p "$prefix/licenses"
cp -r "$source/LICENSES/." "$prefix/licenses/"
find "$source/src/3rdparty" -maxdepth 3 \( -iname 'LICENSE*' -o -iname 'COPYING*' -o -name 'qt_attribution.json' \) \
    | while read -r file; do
        rel=${file#"$source/src/3rdparty/"}
        mkdir -p "$prefix/licenses/3rdparty/$(dirname "$rel")"
        cp "$file" "$prefix/licenses/3rdparty/$rel"
    done
cp "$source/debian/copyright" "$prefix/licenses/debian-copyright"
dpkg-parsechangelog -l "$source/debian/changelog" -S Version >"$prefix/qt6-base-version"
tar -c -f "$1" -C / "${prefix#/}"
