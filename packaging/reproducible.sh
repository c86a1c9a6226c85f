#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the committed HEAD of a git checkout and checks that the two
# come out the same, byte for byte. Run by ctest (cmake/PackagingTests.cmake); needs no root and
# no display.
#
#   reproducible.sh SOURCE_DIR
#
# The two builds differ in everything that must not matter: each is a fresh clone in a temporary
# folder of its own name, one builds inside its clone and the other beside it, the second clone's
# files all get one random time, and the first builds under umask 022, the second under 002. Each
# builds the game alone and then its package, as `make package` does. The checkout in SOURCE_DIR
# is only read. Prints the sha256sum line of each package; when they differ, names each file in
# the package that differs (with diffoscope's report when it is installed) and fails.
# CMAKE and CPACK name the cmake and cpack to use (default: the ones on PATH).
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -eq 1 ] || { sed -n '4,16p' "$0" >&2; exit 2; }
SOURCE=$1
CMAKE=${CMAKE:-cmake}
CPACK=${CPACK:-cpack}
JOBS=$(nproc 2>/dev/null || echo 2)
# Both builds take this commit, even if HEAD moves on while they run.
COMMIT=$(git -C "$SOURCE" rev-parse --verify -q HEAD) || fail "$SOURCE is not a git checkout with a commit"
echo "commit $COMMIT"

TMP=$(mktemp -d "${TMPDIR:-/tmp}/yamanero-reproducible.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
# Each build takes its time from its own clone's commit, as a build anywhere would.
unset SOURCE_DATE_EPOCH

# build NAME CLONE BUILD UMASK [TIME]: clones COMMIT into CLONE, optionally sets every file time
# of the clone's tree to TIME (seconds since 1970), and builds the package in BUILD under UMASK.
# Leaves the package's path in $TMP/NAME.deb-path.
build() {
    name=$1 clone=$2 build=$3 mask=$4
    log="$TMP/$name.log"
    # No hard links to the objects of SOURCE, so nothing done to the clone can reach it.
    git clone -q --no-hardlinks --no-checkout "$SOURCE" "$clone"
    git -C "$clone" -c advice.detachedHead=false checkout -q --detach "$COMMIT"
    if [ $# -ge 5 ]; then
        find "$clone" -path "$clone/.git" -prune -o -exec touch -h -d "@$5" {} +
    fi
    if ! (
        umask "$mask"
        "$CMAKE" -S "$clone" -B "$build" -DCMAKE_BUILD_TYPE=Release \
            -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_ASSETGEN=OFF
        "$CMAKE" --build "$build" -j "$JOBS" --target yamanero
        cd "$build" && "$CPACK" -G DEB -B "$build/package"
    ) >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "the $name build failed (log above)"
    fi
    grep 'SOURCE_DATE_EPOCH' "$log" | sed "s/^/$name: /"
    # The program as built, before the package strips it, names neither folder.
    for folder in "$clone" "$build"; do
        if strings "$build/yamanero" | grep -qF "$folder"; then
            fail "the $name build's program holds its build path $folder"
        fi
    done
    deb=$(find "$build/package" -maxdepth 1 -name 'yamanero_*.deb')
    [ -n "$deb" ] && [ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "the $name build made no single .deb"
    echo "$deb" >"$TMP/$name.deb-path"
}

# The random time lies between 2001 and 2020, before any commit of this game.
touched=$(shuf -i 1000000000-1600000000 -n 1)
echo "first build: umask 022, built inside its clone"
build first "$TMP/first/yamanero" "$TMP/first/yamanero/build" 022
echo "second build: umask 002, built beside its clone, every file of the clone touched to @$touched"
build second "$TMP/the second one/src" "$TMP/the second one/out-of-tree build" 002 "$touched"

a=$(cat "$TMP/first.deb-path")
b=$(cat "$TMP/second.deb-path")
sha256sum "$a" "$b"
if cmp -s "$a" "$b"; then
    echo "the two packages are the same, byte for byte"
    exit 0
fi

# Say where they differ: the members of the ar archive, then each file inside the package, its
# contents and its metadata (mode, owner, time).
echo "the two packages differ:" >&2
for side in a b; do
    eval deb=\$$side
    mkdir -p "$TMP/$side/ar" "$TMP/$side/tree"
    (cd "$TMP/$side/ar" && ar x "$deb")
    ar tv "$deb" >"$TMP/$side/members"
    dpkg-deb -R "$deb" "$TMP/$side/tree"
    dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time >"$TMP/$side/files"
    dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time >"$TMP/$side/control-files"
done
for member in $(ls "$TMP/a/ar"); do
    cmp -s "$TMP/a/ar/$member" "$TMP/b/ar/$member" || echo "differs: member $member of the .deb" >&2
done
diff "$TMP/a/members" "$TMP/b/members" | sed 's/^/differs in the ar headers: /' >&2 || true
# DEBIAN/ is the control archive, the rest the files the package installs.
diff -rq "$TMP/a/tree" "$TMP/b/tree" | sed "s|^Files $TMP/a/tree/\(.*\) and .* differ\$|differs: \1|; s|^Only in $TMP/a/tree/|only in the first: |; s|^Only in $TMP/b/tree/|only in the second: |" >&2 || true
diff "$TMP/a/control-files" "$TMP/b/control-files" | head -n 40 | sed 's/^/differs in control.tar: /' >&2 || true
diff "$TMP/a/files" "$TMP/b/files" | head -n 40 | sed 's/^/differs in data.tar: /' >&2 || true
if command -v diffoscope >/dev/null 2>&1; then
    echo "diffoscope's report (first 200 lines):" >&2
    diffoscope --text - "$a" "$b" 2>&1 | head -n 200 >&2 || true
fi
fail "two builds of one commit give different packages"
