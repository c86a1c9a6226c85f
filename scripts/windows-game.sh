#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by windows.sh inside its Debian 13 system, with Qt for Windows in /opt/qt6-windows and the
# checkout at /src: GoogleTest built with MinGW from Debian's googletest sources, the game with its
# tests and tools (CMake preset windows, in /src/build-windows), and cpack's zip and installer.
# With test, then the suite under Wine through ctest, the zip's program under Wine on an Xvfb
# driven by XTest, and the installer's round trip.
#
#   windows-game.sh build|test
#
# JOBS says how many jobs the builds and ctest run.
set -eu
. /src/scripts/usage.sh
[ $# -eq 1 ] || usage
what=$1
out=/src/build-windows
triplet=x86_64-w64-mingw32

# minutes SINCE: the minutes and seconds from the date SINCE (seconds) until now.
minutes() { t=$(( $(date +%s) - $1 )); echo "$((t / 60))m$((t % 60))s"; }

# What the program carries besides Qt: the Liberation faces the window is drawn in (sans and
# serif, regular and bold) and the licences of those and of the compiler's runtime libraries, as
# Debian gives them.
third_party=/opt/windows-third-party
mkdir -p "$third_party/fonts" "$third_party/licenses"
for face in Sans-Regular Sans-Bold Serif-Regular Serif-Bold; do
    cp "/opt/liberation/usr/share/fonts/truetype/liberation/Liberation$face.ttf" "$third_party/fonts/"
done
cp /opt/liberation/usr/share/doc/fonts-liberation/copyright "$third_party/licenses/fonts-liberation.txt"
for library in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    file=$(find "/usr/lib/gcc/$triplet/" "/usr/$triplet/lib/" -path '*win32*' -prune -o -name "$library" -print | head -n 1)
    package=$(dpkg -S "$file" | cut -d: -f1 | head -n 1)
    cp -L "/usr/share/doc/$package/copyright" "$third_party/licenses/$package.txt"
done

# Qt's offscreen platform built for Windows finds fonts only in Qt's own lib/fonts (it reads no
# QT_QPA_FONTDIR there): the window tests get the program's faces from there.
mkdir -p /opt/qt6-windows/lib/fonts
cp "$third_party"/fonts/*.ttf /opt/qt6-windows/lib/fonts/

t0=$(date +%s)
cmake -S /usr/src/googletest -B /tmp/googletest -G Ninja -DCMAKE_TOOLCHAIN_FILE=/src/cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="/usr/$triplet" -DBUILD_GMOCK=OFF >/tmp/googletest.log
cmake --build /tmp/googletest --parallel "$JOBS" >>/tmp/googletest.log
cmake --install /tmp/googletest >>/tmp/googletest.log
echo "windows-game.sh: GoogleTest built in $(minutes "$t0")"

t0=$(date +%s)
cd /src
cmake --preset windows -DYAMANERO_WINDOWS_THIRD_PARTY="$third_party" >/tmp/configure.log \
    || { cat /tmp/configure.log; exit 1; }
cmake --build "$out" --parallel "$JOBS"
rm -f "$out"/yamanero-*-windows-x86_64.zip "$out"/yamanero-*-setup.exe
(cd "$out" && cpack -B "$out" >/tmp/cpack.log) || { cat /tmp/cpack.log; exit 1; }
rm -rf "$out/_CPack_Packages"
echo "windows-game.sh: the game built and packed in $(minutes "$t0"):"
ls -l "$out"/yamanero-*-windows-x86_64.zip "$out"/yamanero-*-setup.exe | awk '{ print "  " $NF ", " $5 " bytes" }'
[ "$what" = test ] || exit 0

# The tests: Windows programs under Wine, in a prefix of their own, on an X server for the windows
# platform and Wine's own windows.
export WINEPREFIX=/tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. /src/tests/desktop/session.sh
session_state
session_xvfb 1280x1024 :80 || { cat "$state/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
t0=$(date +%s)
# One Wine server for every test, not one each.
mkdir -p "$WINEPREFIX"
wineserver --persistent
wine wineboot --init >/dev/null 2>&1
# Wine draws the windows' frames itself, as Windows does (its caption, its borders, the buttons the
# window asks for), and the window manager only places them.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
echo "windows-game.sh: Wine's prefix made in $(minutes "$t0")"
t0=$(date +%s)
status=0
# The test programs find Qt's libraries and the runtime's where they were built (WINEPATH); the
# zip's and the installer's program only beside itself.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="Z:/opt/qt6-windows/bin;Z:$runtime;Z:/usr/$triplet/lib" ctest --test-dir "$out" --output-on-failure -j "$JOBS" \
    || status=1
echo "windows-game.sh: the suite under Wine took $(minutes "$t0")"

t0=$(date +%s)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
publisher=$(sed -n 's/^Maintainer: \(.*\) <.*/\1/p' /src/debian/control)
rm -rf "$out/shots" /tmp/unzipped
mkdir -p /tmp/unzipped
(cd /tmp/unzipped && cmake -E tar xf "$out/yamanero-$version-windows-x86_64.zip")
echo "== the zip's program under Wine"
program="/tmp/unzipped/yamanero-$version-windows-x86_64"
sh /src/tests/windows/real-window.sh "$out/shots" 81 \
    sh -c "WINEDEBUG=+loaddll exec wine '$program/yamanero.exe' 2>>/tmp/loaddll.log" || status=1
# The libraries the zip carries are exactly those the program loaded that are not Wine's own, each
# from the zip's folder.
carried=$(cd "$program" && find . -name '*.dll' | sed 's|^\./||' | sort)
loaded=$(sed -n 's/.*Loaded L"\(.*\)" at [0-9A-F]*: native$/\1/p' /tmp/loaddll.log | sed 's/\\\\/\//g' \
    | grep -v '\.exe$' | sort -u)
expected=$(echo "$carried" | sed "s|^|Z:$program/|")
if [ "$loaded" = "$expected" ]; then
    echo "ok: the program loaded exactly the $(echo "$carried" | wc -l) libraries the zip carries, from its folder"
else
    echo "FAIL: the libraries loaded are not those the zip carries:"
    printf '%s\n' "$expected" >/tmp/expected-libraries
    printf '%s\n' "$loaded" | diff /tmp/expected-libraries - || true
    status=1
fi
echo "== the installer under Wine"
sh /src/tests/windows/installer.sh "$out/shots" 82 "$out/yamanero-$version-setup.exe" "$version" "$publisher" || status=1
echo "windows-game.sh: the real window and the installer took $(minutes "$t0")"
wineserver --kill
exit $status
