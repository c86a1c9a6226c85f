#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the three members of a .deb (debian-binary, control.tar.gz, data.tar.gz) the mode 100644
# in the package's ar headers, as dpkg-deb writes them. CPack takes these modes from the
# temporary files it writes, so they follow the builder's umask (100664 under umask 002) and two
# builds would differ in them alone. Run by cpack once the package is made
# (cmake/CPackPostBuild.cmake); changes nothing else in the file.
#
#   deb-member-modes.sh DEB...
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for deb in "$@"; do
    [ "$(head -c 8 "$deb")" = '!<arch>' ] || fail "$deb is not an ar archive"
    size=$(wc -c <"$deb")
    # Each member: a 60-byte header (name 16, time 12, owner 6, group 6, mode 8, size 10, magic 2),
    # then its data, padded to an even length.
    offset=8
    while [ "$offset" -lt "$size" ]; do
        magic=$(dd if="$deb" bs=1 skip=$((offset + 58)) count=2 2>/dev/null | od -An -c | tr -d ' \n')
        [ "$magic" = '`\n' ] || fail "$deb: no ar member header at byte $offset"
        length=$(dd if="$deb" bs=1 skip=$((offset + 48)) count=10 2>/dev/null | tr -d ' ')
        case $length in '' | *[!0-9]*) fail "$deb: bad member size '$length' at byte $offset" ;; esac
        printf '100644  ' | dd of="$deb" bs=1 seek=$((offset + 40)) conv=notrunc 2>/dev/null
        offset=$((offset + 60 + length + length % 2))
    done
done
