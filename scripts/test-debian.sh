#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make test-debian: the committed HEAD built and checked by Debian's own tools on each release
# asked, in a clean system of it: sbuild (unshare mode) builds the package from its source
# package, lintian checks both, autopkgtest (autopkgtest-virt-unshare) runs the tests of
# debian/tests/control on the installed package, and on this machine's architecture piuparts
# installs, purges and upgrades it (scripts/piuparts.sh, as root).
#
#   test-debian.sh [--work DIR] [--jobs N] RELEASE[:PROFILE][@ARCH]...
#
# PROFILE says how sbuild builds: ci (pkg.yamanero.ci: the suite with warnings as errors, then all
# of it again under the sanitizers, as make test does), nocheck (no suite, for a release where
# make test has run it already), or, with none given, the plain build with its suite; clang
# (pkg.yamanero.clang, on unstable) adds a build of everything by the release's newest Clang with
# warnings as errors, and its suite. Several are joined by commas (sid:ci,clang). The base
# systems are mmdebstrap --variant=buildd tarballs from the mirror that this machine's apt sources
# name, made once and kept in DIR (default /var/tmp/yamanero-debian) with each release's build, its
# logs and the autopkgtests' pictures (DIR/RELEASE/autopkgtest/artifacts). Unshare mode needs a
# subordinate id range for the user who runs it: one is added to /etc/subuid and /etc/subgid when
# the user has none, and the script says so.
#
# ARCH names another Debian architecture (arm64, armel, armhf, i386, ppc64el, riscv64, s390x...):
# the base system, the build and the autopkgtests' system are then of that architecture, and the
# autopkgtests are those on X (the Wayland ones are this machine's architecture's). One this
# machine's kernel does not run itself runs under qemu-user: qemu-user-static is installed, the
# kernel's binfmt_misc mounted and qemu registered there where they are not, and the script says
# so; the sanitizer pass then runs the undefined-behaviour sanitizer alone, as the address
# sanitizer does not run under qemu-user (DEB_BUILD_OPTIONS=yamanero-emulated, see
# debian/sanitizer-pass), and the release's line says so; its tests wait four
# times as long as on a real CPU (yamanero-timescale=4). Such a release's
# folder in DIR is RELEASE-ARCH. N is how many jobs each build runs (default: every core).
#
# Several runs may share DIR at once, on different releases or architectures: each makes its
# source package in a folder of its own. The releases are built one after another, and each
# release's autopkgtests run while the next one builds (the tests mostly install packages and
# wait on their desktops, the build mostly compiles); each release prints one line of results, in
# the order asked, and the exit status is non-zero if any failed.
set -eu
export LC_ALL=C.UTF-8
unset LANGUAGE
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"
work=/var/tmp/yamanero-debian
jobs=$(nproc)
take_options "$@"
shift "$taken"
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

mirror=$(sh "$top/scripts/mirror.sh")
host_arch=$(dpkg --print-architecture)

# emulated ARCH: whether this machine runs ARCH's programs only through an emulator (i386 runs on
# an amd64 kernel itself).
emulated() {
    [ "$1" != "$host_arch" ] && ! arch-test -n "$1" >/dev/null 2>&1
}

# qemu_name ARCH: qemu-user's name of the Debian architecture ARCH.
qemu_name() {
    case "$1" in
        amd64) echo x86_64 ;;
        arm64) echo aarch64 ;;
        armel|armhf) echo arm ;;
        ppc64el) echo ppc64le ;;
        loong64) echo loongarch64 ;;
        *) echo "$1" ;;
    esac
}

# emulate ARCH: makes this machine run ARCH's programs through qemu-user, saying what it installs
# or registers. qemu's own registration (/usr/lib/binfmt.d) carries the F flag: the kernel opens
# the emulator once, so it runs in the build's and the tests' systems, which have none.
binfmt=/proc/sys/fs/binfmt_misc
emulate() {
    qemu=$(qemu_name "$1")
    if [ ! -f "/usr/lib/binfmt.d/qemu-$qemu.conf" ]; then
        echo "test-debian.sh: installing qemu-user-static, to run $1's programs"
        sh "$top/scripts/install-deps.sh" only qemu-user-static || return 1
    fi
    [ "$(id -u)" -eq 0 ] || [ -e "$binfmt/qemu-$qemu" ] \
        || { echo "test-debian.sh: $1 needs qemu-$qemu registered in $binfmt; ask root to run this once" >&2; return 1; }
    if [ ! -e "$binfmt/register" ]; then
        mount -t binfmt_misc binfmt_misc "$binfmt" || return 1
        echo "test-debian.sh: mounted binfmt_misc at $binfmt"
    fi
    if [ ! -e "$binfmt/qemu-$qemu" ]; then
        # A run started at the same time may register it first.
        grep '^:' "/usr/lib/binfmt.d/qemu-$qemu.conf" 2>/dev/null >"$binfmt/register" || [ -e "$binfmt/qemu-$qemu" ] || return 1
        echo "test-debian.sh: registered qemu-$qemu in $binfmt ($(sed -n 's/^interpreter //p' "$binfmt/qemu-$qemu"))"
    fi
    if [ "$(cat "$binfmt/status")" != enabled ]; then
        echo 1 >"$binfmt/status" || return 1
        echo "test-debian.sh: enabled $binfmt"
    fi
    arch-test "$1" >/dev/null || { echo "test-debian.sh: $1's programs still do not run here" >&2; return 1; }
}

for asked in "$@"; do
    case "$asked" in
        *@*) if emulated "${asked##*@}"; then
                 emulate "${asked##*@}" || { echo "test-debian.sh: cannot run ${asked##*@}'s programs here" >&2; exit 1; }
             fi ;;
    esac
done

# The source package of HEAD, as dpkg-source makes it from what git tracks, in a folder of this
# run's own.
mkdir -p "$work"
source=$(mktemp -d "$work/source.XXXXXX")
finish() { rm -rf "$source"; }
trap finish EXIT
trap 'exit 1' INT TERM
mkdir -p "$source/yamanero"
git -C "$top" archive --format=tar "$head" | tar -x -C "$source/yamanero"
(cd "$source" && dpkg-source -b yamanero >/dev/null)
dsc=$(ls "$source"/yamanero_*.dsc)
# The upload's own distribution: sbuild writes it into the .changes, and lintian wants it to be the
# changelog's, whichever release builds it.
distribution=$(dpkg-parsechangelog -l "$source/yamanero/debian/changelog" -S Distribution)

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
        # Debian 12's GCC writes short pieces of the game's texts into the i386 program as
        # four-byte immediates, and lintian reads " nam" of "nag-uwi ka naman" as a word.
        "I: yamanero: spelling-error-in-binary nam name "*)
            echo "four bytes of the game's own \"ka naman\", which Debian 12's GCC puts in i386 code" ;;
        *) return 1 ;;
    esac
}

# build_release RELEASE PROFILE ARCH: the base system, sbuild and lintian on one release. Sets
# what test_release goes on with: name, out, log, started, summary, versions, failed, arch,
# emulation.
build_release() {
    release=$1 profile=$2 arch=$3
    name=$(release_name "$release")
    out="$work/$release"
    emulation="" foreign=""
    if [ "$arch" != "$host_arch" ]; then
        foreign="--arch=$arch"
        name="$name $arch"
        out="$work/$release-$arch"
        emulated "$arch" && emulation="qemu-$(qemu_name "$arch")"
    fi
    log="$out/test-debian.log"
    rm -rf "$out"
    mkdir -p "$out"
    started=$(date +%s)
    failed=1 summary="" versions=""

    # A snapshot mirror's Release files may carry a Valid-Until that has passed: the option stays
    # in the base system for every apt run after.
    tarball="$work/$release-$arch.tar"
    if [ ! -s "$tarball" ]; then
        echo "== mmdebstrap $release $arch from $mirror" >>"$log"
        if ! mmdebstrap --mode=unshare --variant=buildd --architectures="$arch" \
                --aptopt='Acquire::Check-Valid-Until "false"' \
                "$release" "$tarball.new.$$.tar" "$mirror" >>"$log" 2>&1; then
            rm -f "$tarball.new.$$.tar"
            summary="mmdebstrap failed (see $log)"
            return 1
        fi
        mv "$tarball.new.$$.tar" "$tarball"
    fi

    options="parallel=$jobs"
    profiles=""
    for word in $(echo "$profile" | tr ',' ' '); do
        case "$word" in
            nocheck) options="$options nocheck" profiles="$profiles,nocheck" ;;
            ci | clang) profiles="$profiles,pkg.yamanero.$word" ;;
            *) summary="unknown profile '$word'"; return 1 ;;
        esac
    done
    profiles=${profiles:+--profiles=${profiles#,}}
    # Under qemu-user the tests run several times slower than on the CPU itself, and slower again
    # while other builds share the machine.
    [ -n "$emulation" ] && options="$options yamanero-emulated yamanero-timescale=4"

    echo "== sbuild $profiles" >>"$log"
    t0=$(date +%s)
    built=0
    # lintian runs inside the release, on the binary package and the source package.
    DEB_BUILD_OPTIONS="$options" sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$distribution" $foreign \
        --arch-any --no-arch-all --no-source --build-dir="$out" $profiles --jobs="$jobs" --nolog \
        --no-run-piuparts --no-run-autopkgtest --run-lintian --lintian-opts="--display-info --pedantic" \
        "$dsc" >"$out/sbuild.log" 2>&1 || built=$?
    build_time=$(( $(date +%s) - t0 ))
    sbuild_status=$(sed -n 's/^Status: //p' "$out/sbuild.log" | tail -n 1)
    lintian=$(sed -n 's/^Lintian: //p' "$out/sbuild.log" | tail -n 1)
    summary="sbuild ($profile${profile:+, }${emulation:+under $emulation, }$((build_time / 60))m$((build_time % 60))s): Status: ${sbuild_status:-none}, Lintian: ${lintian:-none}"
    passes=$(sed -n 's/^\([0-9]*% tests passed, [0-9]* tests failed out of [0-9]*\)$/\1/p' "$out/sbuild.log" | paste -sd'|' - | sed 's/|/ then /g')
    [ -n "$passes" ] && summary="$summary ($passes)"
    if [ -n "$emulation" ] && grep -q '^Sanitizer pass with the undefined-behaviour sanitizer alone' "$out/sbuild.log"; then
        summary="$summary; the sanitizer pass with the undefined-behaviour sanitizer alone (the address sanitizer does not run under qemu-user)"
    fi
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
        | sed -n 's/^libqt6core6[a-z0-9]*_\([0-9.]*\).*/Qt \1/p; s/^g++-[0-9]*_\([0-9.]*\).*/GCC \1/p
                  s/^clang-[0-9]*_\([0-9]*:\)\{0,1\}\([0-9.]*\).*/Clang \2/p' | paste -sd' ' -)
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
        # On another architecture, the tests on X.
        tests=""
        [ -z "$foreign" ] \
            || tests="--test-name=desktop-entry --test-name=hardening --test-name=x11-smoke --test-name=desktop-xfce"
        autopkgtest -U --output-dir "$out/autopkgtest" --summary-file "$out/autopkgtest.summary" $tests \
            "$out"/yamanero_*_"$arch".deb "$dsc" -- unshare --release "$release" $foreign --tarball "$tarball" \
            >"$out/autopkgtest.log" 2>&1 || tested=$?
        test_time=$(( $(date +%s) - t0 ))
        # 2: at least one test was skipped, and none failed.
        [ "$tested" -eq 0 ] || [ "$tested" -eq 2 ] || failed=1
        summary="$summary; autopkgtest ($((test_time / 60))m$((test_time % 60))s): $(tr -s ' ' <"$out/autopkgtest.summary" 2>/dev/null | paste -sd, - | sed 's/,/, /g')"
        # Then piuparts on this machine's architecture: install, purge, and the upgrade from the
        # previous version (scripts/piuparts.sh).
        if [ -z "$foreign" ]; then
            echo "== piuparts" >>"$log"
            summary="$summary; $(sh "$top/scripts/piuparts.sh" "$work" "$mirror" "$release" \
                "$(ls "$out"/yamanero_*_"$arch".deb)" "$out/piuparts.log")" || failed=1
        fi
    fi
    t=$(( $(date +%s) - started ))
    echo "$name${versions:+ [$versions]}: $( [ $failed -eq 0 ] && echo passed || echo FAILED ) in $((t / 60))m$((t % 60))s; $summary$( [ $failed -eq 0 ] || echo "; logs in $out")"
    return $failed
}

echo "Testing $head on:$(for r in "$@"; do n=${r%%@*}; n=${n%%:*}; case "$r" in *@*) n="$n@${r##*@}" ;; esac; printf ' %s' "$n"; done) (mirror $mirror, logs in $work)"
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
    arch=$host_arch
    case "$asked" in *@*) arch=${asked##*@} asked=${asked%@*} ;; esac
    release=${asked%%:*}
    profile=""
    [ "$asked" != "$release" ] && profile=${asked#*:}
    # A release asked twice builds in the folder its tests still use: those go first.
    if [ "$release@$arch" = "$tested_release" ]; then
        finish_tests
    fi
    build_release "$release" "$profile" "$arch" || true
    # One release's autopkgtests at a time, so that the lines come in the order asked.
    finish_tests
    test_release &
    testing=$! tested_release=$release@$arch
done
finish_tests
exit $any_failed
