#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make test-debian: the committed HEAD built and checked by Debian's own tools on each release
# asked, in a clean system of it: sbuild (unshare mode) builds the package from its source
# package, lintian checks both, and autopkgtest (autopkgtest-virt-unshare) runs the tests of
# debian/tests/control on the installed package.
#
#   test-debian.sh [--work DIR] RELEASE[:PROFILE]...
#
# PROFILE says how sbuild builds: ci (pkg.yamanero.ci: the suite with warnings as errors, then all
# of it again under the sanitizers, as make test does), nocheck (no suite, for a release where
# make test has run it already), or, with none given, the plain build with its suite. The base
# systems are mmdebstrap --variant=buildd tarballs from the mirror that this machine's apt sources
# name, made once and kept in DIR (default /var/tmp/yamanero-debian) with each release's build, its
# logs and the autopkgtests' pictures (DIR/RELEASE/autopkgtest/artifacts). Unshare mode needs a
# subordinate id range for the user who runs it: one is added to /etc/subuid and /etc/subgid when
# the user has none, and the script says so. The releases are built one after another, and each
# release's autopkgtests run while the next one builds (the tests mostly install packages and
# wait on their desktops, the build mostly compiles); each release prints one line of results, in
# the order asked, and the exit status is non-zero if any failed.
set -eu
export LC_ALL=C.UTF-8
unset LANGUAGE
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"
work=/var/tmp/yamanero-debian
if [ "${1:-}" = "--work" ]; then
    [ $# -ge 2 ] || usage
    work=$2
    shift 2
fi
[ $# -gt 0 ] || usage

user=$(id -un)
for file in /etc/subuid /etc/subgid; do
    if ! grep -q "^$user:" "$file" 2>/dev/null; then
        [ "$(id -u)" -eq 0 ] || { echo "test-debian.sh: $user has no range in $file; ask root to add one" >&2; exit 1; }
        # The first range above every one already given out.
        start=$(awk -F: 'BEGIN { next_id = 100000 } { if ($2 + $3 > next_id) next_id = $2 + $3 } END { print next_id }' "$file" 2>/dev/null)
        echo "$user:$start:65536" >>"$file"
        echo "test-debian.sh: added $user:$start:65536 to $file, for sbuild's and autopkgtest's unshare mode"
    fi
done

head=$(git -C "$top" rev-parse HEAD)
[ -z "$(git -C "$top" status --porcelain --untracked-files=no)" ] \
    || echo "test-debian.sh: note: uncommitted changes are not tested, only HEAD ($head)"

# The first Debian archive (not the security one) in this machine's apt sources, one-line or
# deb822 style.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
    /^[ \t]*deb[ \t]/ { uri = ""; for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { uri = $i; suite = $(i + 1); break }
                        if (uri != "" && suite !~ /security/) { print uri; exit } next }
    /^URIs:/ { uris = $2 } /^Suites:/ { suites = $0 }
    /^[ \t]*$/ { if (uris != "" && suites !~ /security/) { print uris; exit } uris = ""; suites = "" }
    END { if (uris != "" && suites !~ /security/) print uris }' | head -n 1)
[ -n "$mirror" ] || { echo "test-debian.sh: no Debian mirror in /etc/apt/sources*" >&2; exit 1; }
arch=$(dpkg --print-architecture)
jobs=$(nproc)

# The source package of HEAD, as dpkg-source makes it from what git tracks.
mkdir -p "$work"
rm -rf "$work/source"
mkdir -p "$work/source/yamanero"
git -C "$top" archive --format=tar "$head" | tar -x -C "$work/source/yamanero"
(cd "$work/source" && dpkg-source -b yamanero >/dev/null)
dsc=$(ls "$work"/source/yamanero_*.dsc)
# The upload's own distribution: sbuild writes it into the .changes, and lintian wants it to be the
# changelog's, whichever release builds it.
distribution=$(dpkg-parsechangelog -l "$work/source/yamanero/debian/changelog" -S Distribution)

release_name() {
    case "$1" in
        bookworm) echo "Debian 12 (bookworm)" ;;
        trixie) echo "Debian 13 (trixie)" ;;
        sid|unstable) echo "Debian unstable (sid)" ;;
        *) echo "Debian $1" ;;
    esac
}

# accepted_tag TAG: prints why lintian's TAG is expected, or fails for any tag not listed here.
accepted_tag() {
    case "$1" in
        # Debian 12 is the oldest release the package builds on, and its tools want what later
        # ones find old or redundant.
        "I: yamanero source: out-of-date-standards-version 4.6.2 "*)
            echo "Debian 12's lintian warns about any newer Standards-Version" ;;
        "P: yamanero source: package-uses-old-debhelper-compat-version 13")
            echo "13 is the newest stable compat level of Debian 12's debhelper" ;;
        "P: yamanero source: redundant-priority-optional-field "*)
            echo "Debian 12's lintian warns when the source has no Priority" ;;
        "P: yamanero source: redundant-rules-requires-root-no-field "*)
            echo "Debian 12's dpkg-buildpackage needs fakeroot without it" ;;
        # Some releases' lintian reads the game's strings and others do not, so an override would
        # itself be reported as unused there.
        "I: yamanero: spelling-error-in-binary guarranteed guaranteed "*)
            echo "the game shows the safe rungs' text as it stands, spelling and all" ;;
        *) return 1 ;;
    esac
}

# build_release RELEASE PROFILE: the base system, sbuild and lintian on one release. Sets what
# test_release goes on with: name, out, log, started, summary, versions, failed.
build_release() {
    release=$1 profile=$2
    name=$(release_name "$release")
    out="$work/$release"
    log="$out/test-debian.log"
    rm -rf "$out"
    mkdir -p "$out"
    started=$(date +%s)
    failed=1 summary="" versions=""

    # A snapshot mirror's Release files may carry a Valid-Until that has passed: the option stays
    # in the base system for every apt run after.
    tarball="$work/$release-$arch.tar"
    if [ ! -s "$tarball" ]; then
        echo "== mmdebstrap $release from $mirror" >>"$log"
        if ! mmdebstrap --mode=unshare --variant=buildd --aptopt='Acquire::Check-Valid-Until "false"' \
                "$release" "$tarball.new.tar" "$mirror" >>"$log" 2>&1; then
            summary="mmdebstrap failed (see $log)"
            return 1
        fi
        mv "$tarball.new.tar" "$tarball"
    fi

    options="parallel=$jobs"
    profiles=""
    case "$profile" in
        nocheck) options="$options nocheck" profiles="--profiles=nocheck" ;;
        ci) profiles="--profiles=pkg.yamanero.ci" ;;
        "") ;;
        *) summary="unknown profile '$profile'"; return 1 ;;
    esac

    echo "== sbuild $profiles" >>"$log"
    t0=$(date +%s)
    built=0
    # lintian runs inside the release, on the binary package and the source package.
    DEB_BUILD_OPTIONS="$options" sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$distribution" \
        --arch-any --no-arch-all --no-source --build-dir="$out" $profiles --jobs="$jobs" --nolog \
        --no-run-piuparts --no-run-autopkgtest --run-lintian --lintian-opts="--display-info --pedantic" \
        "$dsc" >"$out/sbuild.log" 2>&1 || built=$?
    build_time=$(( $(date +%s) - t0 ))
    sbuild_status=$(sed -n 's/^Status: //p' "$out/sbuild.log" | tail -n 1)
    lintian=$(sed -n 's/^Lintian: //p' "$out/sbuild.log" | tail -n 1)
    summary="sbuild ($profile${profile:+, }$((build_time / 60))m$((build_time % 60))s): Status: ${sbuild_status:-none}, Lintian: ${lintian:-none}"
    passes=$(sed -n 's/^\([0-9]*% tests passed, [0-9]* tests failed out of [0-9]*\)$/\1/p' "$out/sbuild.log" | paste -sd'|' - | sed 's/|/ then /g')
    [ -n "$passes" ] && summary="$summary ($passes)"
    failed=0
    [ "$built" -eq 0 ] || failed=1
    # No tag at all but those accepted above, which the line of results names.
    tags=$(sed -n '/^Running lintian/,/^I: Lintian run/p' "$out/sbuild.log" | grep -E '^[EWIPXNO]: ' | grep -v '^I: Lintian run' || true)
    case "$lintian" in pass|info|warn) ;; *) failed=1 ;; esac
    if [ -n "$tags" ]; then
        while IFS= read -r tag; do
            if reason=$(accepted_tag "$tag"); then
                summary="$summary; accepted: $tag ($reason)"
            else
                summary="$summary; lintian: $tag"
                failed=1
            fi
        done <<TAGS
$tags
TAGS
    fi
    # A warning of CMake's fails too: each Qt release finds its modules in its own way. The one
    # about variables the project does not use is debhelper's: it passes the same ones to every
    # CMake project.
    if awk '/^CMake Warning/ { getline next_line; if (next_line !~ /Manually-specified variables were not used/) found = 1 }
            END { exit !found }' "$out/sbuild.log"; then
        failed=1
        summary="$summary; CMake warned"
    fi
    # From the build's list of package versions.
    versions=$(sed -n 's/^Package versions: //p' "$out/sbuild.log" | tr ' ' '\n' \
        | sed -n 's/^libqt6core6[a-z0-9]*_\([0-9.]*\).*/Qt \1/p; s/^g++-[0-9]*_\([0-9.]*\).*/GCC \1/p' | paste -sd' ' -)
}

# test_release: the autopkgtests of the release build_release has just built, unless its build
# failed; prints the release's line of results and returns non-zero if anything failed.
test_release() {
    if [ "$failed" -eq 0 ]; then
        echo "== autopkgtest" >>"$log"
        t0=$(date +%s)
        tested=0
        # The tests of the source package, on the binary package just built, in a fresh system of
        # the release brought up to date (-U).
        autopkgtest -U --output-dir "$out/autopkgtest" --summary-file "$out/autopkgtest.summary" \
            "$out"/yamanero_*_"$arch".deb "$dsc" -- unshare --release "$release" --tarball "$tarball" \
            >"$out/autopkgtest.log" 2>&1 || tested=$?
        test_time=$(( $(date +%s) - t0 ))
        # 2: at least one test was skipped, and none failed.
        [ "$tested" -eq 0 ] || [ "$tested" -eq 2 ] || failed=1
        summary="$summary; autopkgtest ($((test_time / 60))m$((test_time % 60))s): $(tr -s ' ' <"$out/autopkgtest.summary" 2>/dev/null | paste -sd, - | sed 's/,/, /g')"
    fi
    t=$(( $(date +%s) - started ))
    echo "$name${versions:+ [$versions]}: $( [ $failed -eq 0 ] && echo passed || echo FAILED ) in $((t / 60))m$((t % 60))s; $summary$( [ $failed -eq 0 ] || echo "; logs in $out")"
    return $failed
}

echo "Testing $head on:$(for r in "$@"; do printf ' %s' "${r%%:*}"; done) (mirror $mirror, logs in $work)"
any_failed=0
testing="" tested_release=""
# finish_tests: waits for the autopkgtests running in the background, if any.
finish_tests() {
    if [ -n "$testing" ]; then
        wait "$testing" || any_failed=1
        testing=""
    fi
}
for asked in "$@"; do
    release=${asked%%:*}
    profile=""
    [ "$asked" != "$release" ] && profile=${asked#*:}
    # A release asked twice builds in the folder its tests still use: those go first.
    if [ "$release" = "$tested_release" ]; then
        finish_tests
    fi
    build_release "$release" "$profile" || true
    # One release's autopkgtests at a time, so that the lines come in the order asked.
    finish_tests
    test_release &
    testing=$! tested_release=$release
done
finish_tests
exit $any_failed
