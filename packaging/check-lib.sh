# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks in this folder. The tools' reports are read in one language whatever the
# caller's: LANGUAGE would win over LC_ALL (appstreamcli's version line is then French, say).
set -eu
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# usage: prints the check's own header, every comment line after the licence, and exits 2.
usage() {
    awk 'NR > 3 && !/^#/ { exit } NR > 3 { sub(/^# ?/, ""); print }' "$0" >&2
    exit 2
}
