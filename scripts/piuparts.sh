#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# piuparts on one release's package, for make test-debian (scripts/test-debian.sh): the .deb is
# installed into a clean system of the release, removed and purged with nothing left behind, and
# then, in a second clean system, the previous version of the game is installed from a local
# repository and upgraded to this one, then removed and purged again. Prints one line with the
# verdict; the exit status is non-zero if piuparts failed.
#
#   piuparts.sh WORK MIRROR RELEASE DEB LOG
#
# The previous version is debian/changelog's previous entry, built once from its release commit
# (the git history of this checkout) in a clean Debian 12 system, as it was packaged then, and
# kept with its repository in WORK/previous. Each release's base system is a minbase gzipped
# tarball made once with mmdebstrap, WORK/RELEASE-piuparts.tar.gz. piuparts needs real root (it
# mounts and chroots, and has no unshare mode): this script is run as root.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"
[ $# -eq 5 ] || usage
work=$1 mirror=$2 release=$3 deb=$4 log=$5
[ "$(id -u)" -eq 0 ] || { echo "piuparts: skipped, it needs root"; exit 0; }
started=$(date +%s)
: >"$log"

# The previous entry of the changelog, and the commit that released it: the first one whose
# debian/changelog, or before debian/ the CMake project, gave that version.
previous_version=$(dpkg-parsechangelog -l "$top/debian/changelog" -o 1 -c 1 -S Version)
previous=$work/previous/$previous_version
repository=$previous/repository

# build_previous: the previous version's .deb in $repository, with its Packages index. Several
# runs may share WORK: one builds it, the others wait for it.
build_previous() {
    commit=$(git -C "$top" log --reverse --format=%H -G "^project\(yamanero VERSION $previous_version |^yamanero \($previous_version\)" \
        -- CMakeLists.txt debian/changelog | head -n 1)
    [ -n "$commit" ] || { echo "no commit of version $previous_version in the history" >&2; return 1; }
    echo "== the previous version, $previous_version, from $commit" >&2
    rm -rf "$previous.new"
    mkdir -p "$previous.new/source" "$previous.new/repository"
    git -C "$top" archive --format=tar "$commit" | tar -x -C "$previous.new/source"
    # Built as its release was: a Release build and its own make package, which then was cpack's,
    # with what its CMake project looks for (the benchmark's xcb libraries too). A version released
    # with debian/ is to be built by dpkg-buildpackage, which this does not do yet.
    [ ! -d "$previous.new/source/debian" ] \
        || { echo "version $previous_version has debian/: build it with dpkg-buildpackage" >&2; return 1; }
    # shellcheck disable=SC2016
    build='cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_ASSETGEN=OFF
           cmake --build build -j "$(nproc)" && (cd build && cpack -G DEB) && mv build/*.deb /build/out/'
    # shellcheck disable=SC2016
    mmdebstrap --mode=unshare --variant=buildd --format=null --aptopt='Acquire::Check-Valid-Until "false"' \
        --include=cmake,qt6-base-dev,libgl-dev,libxcb1-dev,libxcb-damage0-dev,libxcb-xtest0-dev,pkgconf,file \
        --customize-hook='mkdir -p "$1/build/out"' \
        --customize-hook="copy-in $previous.new/source /build" \
        --customize-hook="chroot \"\$1\" sh -ec 'cd /build/source && $build'" \
        --customize-hook="sync-out /build/out $previous.new/repository" \
        bookworm /dev/null "$mirror" >&2 || return 1
    (cd "$previous.new/repository" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null) || return 1
    grep -q "^Version: $previous_version$" "$previous.new/repository/Packages" \
        || { echo "the previous version's build made no package $previous_version" >&2; return 1; }
    rm -rf "$previous.new/source"
    mv "$previous.new" "$previous"
}

# make_base: the release's minbase system as piuparts takes it, a gzipped tarball.
base=$work/$release-piuparts.tar.gz
make_base() {
    echo "== mmdebstrap $release minbase for piuparts" >&2
    mmdebstrap --mode=unshare --variant=minbase --aptopt='Acquire::Check-Valid-Until "false"' \
        "$release" "$base.new.$$.tar.gz" "$mirror" >&2 \
        || { rm -f "$base.new.$$.tar.gz"; return 1; }
    mv "$base.new.$$.tar.gz" "$base"
}

mkdir -p "$work/previous"
if ! (flock 9 && { [ -s "$repository/Packages" ] || build_previous; } && { [ -s "$base" ] || make_base; }) \
        9>"$work/previous/lock" 2>>"$log"; then
    echo "piuparts: FAILED, could not make its systems or the previous version (see $log)"
    exit 1
fi

# The upgrade test installs the version apt knows, the local repository's, before this one: the
# chroot sees the repository through a bind mount at the same path. piuparts skips that test,
# and still passes, when apt knows no version: here that fails. Each run mounts a copy of its
# own: piuparts takes any process with a file of its chroot open for one left running there,
# and kills it, and through one shared mount that would be another run's apt.
mounted=$(mktemp -d "$work/piuparts-repository.XXXXXX")
trap 'rm -rf "$mounted"' EXIT
cp "$repository"/* "$mounted"/
# Debian 12's piuparts ignores the files of debconf's cache, as a later one does, but not the
# working folder newer debconfs leave there after a dependency's install asked them anything.
status=0
piuparts --basetgz="$base" --distribution="$release" --mirror="$mirror" --no-check-valid-until \
    --bindmount="$mounted" --extra-repo="deb [trusted=yes] file://$mounted ./" \
    --ignore=/var/cache/debconf/tmp.ci/ "$deb" >>"$log" 2>&1 || status=$?
t=$(( $(date +%s) - started ))
# Its verdicts, the last lines of its log: the install and purge, the upgrade, all tests.
verdicts=$(sed -n 's/^[0-9]*m[0-9.]*s [A-Z]*: \(\(PASS\|FAIL\|SKIP\): .*\)$/\1/p; s/^[0-9]*m[0-9.]*s [A-Z]*: \(Can.t test upgrade.*\)$/\1/p' "$log" \
    | awk '!seen[$0]++' | paste -sd';' - | sed 's/;/; /g')
upgraded=""
grep -q "Unpacking yamanero ([^)]*) over ($previous_version)" "$log" \
    && grep -q 'PASS: Installation, upgrade and purging tests' "$log" && upgraded=1
[ -n "$upgraded" ] || [ "$status" -ne 0 ] || status=1
if [ "$status" -eq 0 ]; then
    echo "piuparts ($((t / 60))m$((t % 60))s, the upgrade from $previous_version): $verdicts"
else
    # The first error, with the first few lines it lists (the files left behind, say).
    error=$(awk '/^[0-9]+m[0-9.]+s ERROR: / && !found { found = 1; sub(/^[^ ]* ERROR: /, ""); text = $0; next }
                 found == 1 && /^  / { if (listed++ < 3) { sub(/^ +/, ""); gsub(/[ \t]+/, " "); text = text " " $0 } next }
                 found == 1 { found = 2 } END { print text }' "$log")
    [ -n "$upgraded" ] || error=${error:-the upgrade from $previous_version did not run}
    echo "piuparts ($((t / 60))m$((t % 60))s, the upgrade from $previous_version): FAILED: ${error:-status $status}${verdicts:+; $verdicts} (see $log)"
fi
exit "$status"
