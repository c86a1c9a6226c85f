#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry: desktop-file-validate gives hints at most (Game and Education are both main
# categories), no warning and no error, and the entry has the keys the game relies on. The entry in
# the source starts the program by its name alone; the installed one by its full path, which the
# install writes in. APP_ID is the project's (default org.example.yamanero).
#
#   check-desktop.sh DESKTOP_FILE EXEC
#
# e.g. check-desktop.sh packaging/org.example.yamanero.desktop yamanero, or, on the installed
# package, check-desktop.sh /usr/share/applications/org.example.yamanero.desktop /usr/games/yamanero
here=$(dirname "$0")
. "$here/check-lib.sh"

[ $# -eq 2 ] || usage
entry=$1

has_line() {
    has "$entry" "$1" "line '$1'" -x
}

out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; fail "desktop-file-validate rejects $entry"; }
if [ -n "$out" ]; then echo "$out"; fi
if echo "$out" | grep -qE ': (error|warning): '; then
    fail "desktop-file-validate complains about $entry"
fi

has_line "Type=Application"
has_line "Name=Yamanero"
has_line "Exec=$2"
has_line "Icon=$APP_ID"
has_line "Categories=Game;Education;"
# Qt on X11 sets WM_CLASS to ("yamanero", "Yamanero"): the executable and applicationName.
has_line "StartupWMClass=Yamanero"
for key in GenericName Comment Keywords; do
    grep -q "^$key=." "$entry" || fail "$entry has no $key"
done
echo "$entry: valid, with the keys the game relies on"
