#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the first Debian archive (not the security one) in this machine's apt sources, one-line
# or deb822 style: the mirror that make test-debian and make reprotest make their systems from.
#
#   mirror.sh
set -eu
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
    /^[ \t]*deb[ \t]/ { uri = ""; for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { uri = $i; suite = $(i + 1); break }
                        if (uri != "" && suite !~ /security/) { print uri; exit } next }
    /^URIs:/ { uris = $2 } /^Suites:/ { suites = $0 }
    /^[ \t]*$/ { if (uris != "" && suites !~ /security/) { print uris; exit } uris = ""; suites = "" }
    END { if (uris != "" && suites !~ /security/) print uris }' | head -n 1)
[ -n "$mirror" ] || { echo "mirror.sh: no Debian mirror in /etc/apt/sources*" >&2; exit 1; }
echo "$mirror"
