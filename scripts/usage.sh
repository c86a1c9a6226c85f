# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the project's scripts (scripts/, packaging/, tests/) for their usage line.

# usage: prints the calling script's own header, every comment line after its licence (the first
# three lines), and exits 2.
usage() {
    awk 'NR > 3 && !/^#/ { exit } NR > 3 { sub(/^# ?/, ""); print }' "$0" >&2
    exit 2
}
