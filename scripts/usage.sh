# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the project's scripts (scripts/, packaging/, tests/) for their usage line.

# usage: prints the calling script's own header, every comment line after its licence (the first
# three lines), and exits 2.
usage() {
    awk 'NR > 3 && !/^#/ { exit } NR > 3 { sub(/^# ?/, ""); print }' "$0" >&2
    exit 2
}

# take_options ARG...: reads the leading --work DIR and --jobs N of the calling script's arguments
# into work and jobs, which hold the script's defaults, and leaves in taken how many arguments they
# were: take_options "$@"; shift "$taken". A script that sets no jobs takes no --jobs.
take_options() {
    taken=0
    while [ $# -gt 0 ]; do
        case "$1" in
            --work) [ $# -ge 2 ] || usage; work=$2 ;;
            --jobs) [ $# -ge 2 ] && [ -n "${jobs+set}" ] || usage; jobs=$2 ;;
            *) return 0 ;;
        esac
        shift 2
        taken=$((taken + 2))
    done
}
