# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks in this folder, each with here set to the folder. The tools' reports are
# read in one language whatever the caller's: LANGUAGE would win over LC_ALL (appstreamcli's
# version line is then French, say).
set -eu
export LC_ALL=C.UTF-8
unset LANGUAGE
. "$here/../scripts/usage.sh"
# The application id the files are named after, the project's unless the caller says otherwise.
APP_ID=${APP_ID:-org.example.yamanero}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# has FILE TEXT WHAT [-x]: fails with "FILE has no WHAT" unless FILE holds TEXT (with -x, as a
# line of its own).
has() {
    grep -qF ${4:-} -- "$2" "$1" || fail "$1 has no $3"
}
