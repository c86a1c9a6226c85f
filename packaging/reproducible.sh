#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the committed HEAD of a git checkout, with make package
# (dpkg-buildpackage), and checks that the two .deb files come out the same, byte for byte. Run by
# ctest (cmake/PackagingTests.cmake); needs no root and no display.
#
#   reproducible.sh SOURCE_DIR
#
# The two builds differ in everything that must not matter: each is a fresh clone in a temporary
# folder of its own name, one builds inside its clone and the other beside it; the second clone's
# files all get one random time; the first builds under umask 022 on every core, with LANGUAGE unset
# and UTC, the second under umask 002 on one core, with LANGUAGE=fr and another time zone. The
# checkout in SOURCE_DIR is only read. Prints the sha256sum line of each package; when they differ,
# shows diffoscope's report and fails.
here=$(dirname "$0")
. "$here/check-lib.sh"

[ $# -eq 1 ] || usage
SOURCE=$1
# Both builds take this commit, even if HEAD moves on while they run.
COMMIT=$(git -C "$SOURCE" rev-parse --verify -q HEAD) || fail "$SOURCE is not a git checkout with a commit"
echo "commit $COMMIT"

TMP=$(mktemp -d "${TMPDIR:-/tmp}/yamanero-reproducible.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
# dpkg-buildpackage takes the time from debian/changelog, as a build anywhere would.
unset SOURCE_DATE_EPOCH

# build NAME CLONE BUILD_DIR UMASK JOBS LANGUAGE TZ [TIME]: clones COMMIT into CLONE, optionally
# sets every file time of the clone's tree to TIME (seconds since 1970), and runs make package
# there into BUILD_DIR.
build() {
    name=$1 clone=$2 out=$3 mask=$4 jobs=$5 language=$6 zone=$7
    log="$TMP/$name.log"
    # No hard links to the objects of SOURCE, so nothing done to the clone can reach it.
    git clone -q --no-hardlinks --no-checkout "$SOURCE" "$clone"
    git -C "$clone" -c advice.detachedHead=false checkout -q --detach "$COMMIT"
    if [ $# -ge 8 ]; then
        find "$clone" -path "$clone/.git" -prune -o -exec touch -h -d "@$8" {} +
    fi
    if ! (
        umask "$mask"
        export LANGUAGE="$language" TZ="$zone"
        make -C "$clone" package BUILD_DIR="$out" JOBS="$jobs"
    ) >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "the $name build failed (log above)"
    fi
    grep '^-- SOURCE_DATE_EPOCH' "$log" | sed "s/^/$name: /"
}

# The random time lies between 2001 and 2020, before any commit of this game.
touched=$(shuf -i 1000000000-1600000000 -n 1)
echo "first build: umask 022, $(nproc) jobs, LANGUAGE unset, UTC, built inside its clone"
build first "$TMP/first/yamanero" "$TMP/first/yamanero/build" 022 "$(nproc)" "" UTC
echo "second build: umask 002, 1 job, LANGUAGE=fr, Pacific/Kiritimati, built beside its clone, every file of the clone touched to @$touched"
build second "$TMP/the second one/src" "$TMP/the second one/out-of-tree build" 002 1 fr Pacific/Kiritimati "$touched"

status=0
for a in "$TMP"/first/yamanero/build/*.deb; do
    b="$TMP/the second one/out-of-tree build/$(basename "$a")"
    [ -f "$b" ] || fail "the second build made no $(basename "$a")"
    sha256sum "$a" "$b"
    if ! cmp -s "$a" "$b"; then
        status=1
        echo "$(basename "$a") differs; diffoscope's report (first 200 lines):" >&2
        diffoscope --text - "$a" "$b" 2>&1 | head -n 200 >&2 || true
    fi
done
[ "$status" -eq 0 ] || fail "two builds of one commit give different packages"
echo "the two builds give the same packages, byte for byte"
