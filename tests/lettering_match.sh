#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# lettering_match.sh EXTRACTOR LETTERING_CPP
#
# Makes tools/assetgen/lettering.cpp again, as its header says, with yamanero-lettering from the
# font files the header names, and checks that it comes out byte for byte as committed, so that
# nobody edits the outlines by hand and the header keeps telling how they were made. Where those
# very files are not installed (another version of the package, another release's, none at all)
# it is skipped (77), saying which file is missing or differs.
set -eu
extractor=$1
committed=$2

# The header's "sum  path" lines, as sha256sum checks them, and where those files come from.
sums=$(sed -n 's|^//   \([0-9a-f]\{64\}  /.*\)$|\1|p' "$committed")
from=$(sed -n 's|^// made from \(.*\) (SHA-256 sum and file):$|\1|p' "$committed")
if [ -z "$sums" ] || [ -z "$from" ]; then
    echo "$committed names no font files it was made from" >&2
    exit 1
fi
if ! echo "$sums" | sha256sum --check --status 2>/dev/null; then
    echo "SKIPPED: lettering.cpp was made from $from, which are not installed here:"
    echo "$sums" | while read -r sum path; do
        if [ ! -r "$path" ]; then
            echo "  $path is missing"
        elif [ "$(sha256sum <"$path" | cut -d' ' -f1)" != "$sum" ]; then
            echo "  $path is another file (SHA-256 $(sha256sum <"$path" | cut -d' ' -f1))"
        fi
    done
    exit 77
fi

# The header names the package that installed them, as dpkg tells it: where the same files came
# otherwise, it would come out otherwise.
case "$from" in
"the fonts of Debian's "*)
    package=${from#"the fonts of Debian's "}
    installed=$(dpkg-query -W -f='${Version}' "${package%% *}" 2>/dev/null || true)
    if [ "${package%% *} $installed" != "$package" ]; then
        echo "SKIPPED: the font files match, but $package, which lettering.cpp names as theirs, is not installed"
        exit 77
    fi
    ;;
esac

# All the files are in the one folder yamanero-lettering was given.
fonts=$(echo "$sums" | sed -n '1s|^[0-9a-f]*  \(.*\)/[^/]*$|\1|p')
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen "$extractor" "$fonts" "$scratch/lettering.cpp"
if ! cmp -s "$committed" "$scratch/lettering.cpp"; then
    diff -u "$committed" "$scratch/lettering.cpp" | head -n 40
    echo "tools/assetgen/lettering.cpp is not what yamanero-lettering makes from $from;" \
        "make it again with the command in its header and commit it" >&2
    exit 1
fi
echo "lettering.cpp is what yamanero-lettering makes from $from"
