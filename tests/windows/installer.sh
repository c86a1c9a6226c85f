#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's round trip under Wine, in the Wine prefix WINEPREFIX, on an Xvfb (display
# :NUMBER) with openbox: the installer run silently (/S); the program, its uninstaller and its
# Start-menu entry where it put them, and the Add/Remove Programs entry with VERSION and PUBLISHER;
# the program started from there, up to its nickname dialog (pictured in SHOTS) and out again
# through the refusal with status 0; then the uninstaller run silently, after which the prefix's
# files and its software registry are as they were before the installer ran.
#
#   installer.sh SHOTS NUMBER SETUP VERSION PUBLISHER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/usage.sh"
. "$here/../desktop/session.sh"
[ $# -eq 5 ] || usage
shots=$1 number=$2 setup=$3 version=$4 publisher=$5
. "$here/desktop.sh"
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Yamanero"
# What the prefix holds: its files outside Windows' own folder and the temporary ones, and its
# software registry (HKLM\Software, both views), sorted.
files() { (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print | sort); }
software() {
    for view in 64 32; do
        wine reg export 'HKLM\Software' "C:\\software-$view.reg" /reg:$view /y >/dev/null 2>&1
        iconv -f UTF-16LE -t UTF-8 "$drive_c/software-$view.reg" | tr -d '\r' | grep -v '^Windows Registry' | sort
        rm -f "$drive_c/software-$view.reg"
    done
}
files >"$state/files-before"
software >"$state/software-before"

wine "$setup" /S || fail "the installer ended with status $?"
[ -f "$folder/yamanero.exe" ] || fail "no yamanero.exe in $folder"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $folder"
entry=$(find "$drive_c" -path '*Start Menu/Programs/Yamanero/Yamanero.lnk' | head -n 1)
[ -n "$entry" ] || fail "no Start-menu entry Yamanero"
ok "installed into C:\\Program Files\\Yamanero: $(cd "$folder" && find . -type f | wc -l) files; Start-menu entry ${entry#"$drive_c/"}"
uninstall=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Yamanero' 2>/dev/null | tr -d '\r')
key() { echo "$uninstall" | sed -n "s/^ *$1 *REG_SZ *//p" | head -n 1; }
[ "$(key DisplayVersion)" = "$version" ] || fail "Add/Remove Programs says version '$(key DisplayVersion)', not $version"
[ "$(key Publisher)" = "$publisher" ] || fail "Add/Remove Programs says publisher '$(key Publisher)', not $publisher"
[ -n "$(key UninstallString)" ] || fail "Add/Remove Programs has no uninstaller"
ok "Add/Remove Programs: $(key DisplayName), version $(key DisplayVersion), by $(key Publisher)"

# The program from where it was installed: its nickname dialog, then out through the refusal.
has_windows() { [ "$(xdotool search --onlyvisible --class '^yamanero' 2>/dev/null | wc -l)" -eq "$1" ]; }
( status=0; wine "C:\\Program Files\\Yamanero\\yamanero.exe" >"$state/program.log" 2>&1 </dev/null || status=$?
  echo "$status" >"$state/status" ) &
session_wait "the installed program showed no nickname dialog" 600 has_windows 1 || { cat "$state/program.log"; exit 1; }
import -window root "$shots/installed.png"
dialog=$(xdotool search --onlyvisible --class '^yamanero' | head -n 1)
xdotool windowactivate --sync "$dialog" key Return
session_wait "no refusal box" 200 sh -c "xdotool search --onlyvisible --class '^yamanero' | grep -vqx $dialog" || exit 1
xdotool windowactivate --sync "$(xdotool search --onlyvisible --class '^yamanero' | head -n 1)" key Return
session_wait "the installed program did not end" 200 test -s "$state/status" || exit 1
[ "$(cat "$state/status")" -eq 0 ] || fail "the installed program ended with status $(cat "$state/status")"
ok "the installed program started, showed its nickname dialog and ended with status 0"

# The uninstaller runs on from a copy of itself in the temporary folder, so its end is seen in
# what it removes.
wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
session_wait "the uninstaller left C:\\Program Files\\Yamanero" 600 test ! -e "$folder" || exit 1
session_wait "the uninstaller left files or registry entries behind" 300 \
    sh -c "[ \"\$(cd '$drive_c' && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print | sort)\" = \"\$(cat '$state/files-before')\" ]" \
    || { files | diff "$state/files-before" - || true; exit 1; }
software >"$state/software-after"
diff "$state/software-before" "$state/software-after" || fail "the uninstaller left the registry changed"
ok "uninstalled: the prefix's files and software registry are as before the installer"
