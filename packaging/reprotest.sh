#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make reprotest: Debian's reprotest builds the source package of the committed HEAD twice in a
# clean system of each release asked, the second build varied in every way reprotest knows, and
# diffoscope shows any difference between the two sets of packages. Prints one line a release;
# the exit status is non-zero if any release's packages differ or a build failed.
#
#   reprotest.sh [--work DIR] RELEASE...
#
# Each release's system is a fresh mmdebstrap --mode=root --variant=buildd one, with the
# Build-Depends under nocheck (the packages are compared, the suite is make test's), reprotest,
# and what its variations need; reprotest runs in it with its null server, and the two builds'
# packages, diffoscope's report and the log are kept in DIR/reprotest/RELEASE (default DIR
# /var/tmp/yamanero-debian). reprotest has no unshare server, and an unshare system's root is not
# the machine's: it cannot open a /dev/fuse that only root may (fileordering mounts disorderfs),
# so this script makes the systems as real root.
#
# The variations, all of reprotest's: environment, build_path, kernel (linux64 --uname-2.6),
# aslr, num_cpus (one CPU against all), time (faketime, 398 days ahead), user_group (the
# second build as the system's user reprotest-builder, through sudo), fileordering (the source
# seen through disorderfs, which lists folders in another order), domain_host (another host and
# domain name in a UTS namespace), home, locales, exec_path, timezone and umask. What reprotest
# does not vary, packaging/reproducible.sh does: the times of the source files (reprotest keeps
# those of the extracted source package; reproducible.sh touches every file of its second clone),
# and a build folder outside the source tree (make package in the tree, and beside it).
set -eu
export LC_ALL=C.UTF-8
unset LANGUAGE
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"
work=/var/tmp/yamanero-debian
take_options "$@"
shift "$taken"
[ $# -gt 0 ] || usage
[ "$(id -u)" -eq 0 ] || { echo "reprotest.sh: needs root (mmdebstrap's root mode, FUSE, a second user)" >&2; exit 1; }

# The same mirror as make test-debian's: the first Debian archive in this machine's apt sources.
mirror=$(sh "$top/scripts/mirror.sh")
head=$(git -C "$top" rev-parse HEAD)
mkdir -p "$work"
source=$(mktemp -d "$work/reprotest-source.XXXXXX")
trap 'rm -rf "$source"' EXIT
trap 'exit 1' INT TERM
mkdir -p "$source/yamanero"
git -C "$top" archive --format=tar "$head" | tar -x -C "$source/yamanero"
(cd "$source" && dpkg-source -b yamanero >/dev/null && rm -rf yamanero)
dsc=$(basename "$(ls "$source"/yamanero_*.dsc)")

# The second build's clock runs 398 days ahead, always: left to choose, Debian 13's reprotest
# does not move it at all for a source package (it takes the time of its files to be 1970), and
# Debian 12's keeps it in one run of two when those files are old. domain_host runs hostname
# through sudo, and the second user is given to user_group.
variations="+all,time.faketimes+=+398days+5hours,user_group.available+=reprotest-builder:reprotest-builder,domain_host.use_sudo=1"
# What runs in each release's system, in /build/source beside the source package. It always
# succeeds and writes how reprotest ended, so that the packages and diffoscope's report come out
# of the system even when they differ.
cat >"$source/run.sh" <<EOF
set -u
cd /build/source
status=0
reprotest --verbosity=1 --variations='$variations' --store-dir=/build/out/store --min-cpus=1 \\
    --auto-preset-expr '_.str_replace.build_command("dpkg-buildpackage", "DEB_BUILD_OPTIONS=\\"nocheck parallel=\$(nproc)\\" dpkg-buildpackage -Pnocheck")' \\
    $dsc -- null >/build/out/reprotest.log 2>&1 || status=\$?
echo \$status >/build/out/status
EOF
echo "reprotest of $head (mirror $mirror, logs in $work/reprotest): --variations=$variations"
any_failed=0
for release in "$@"; do
    out="$work/reprotest/$release"
    rm -rf "$out"
    mkdir -p "$out"
    started=$(date +%s)
    # reprotest runs sudo -h localhost, which Debian 12's sudo refuses unless the host is named
    # localhost: reprotest runs in a UTS namespace of its own, named so.
    # shellcheck disable=SC2016
    mmdebstrap --mode=root --variant=buildd --aptopt='Acquire::Check-Valid-Until "false"' \
        --include=reprotest,diffoscope-minimal,disorderfs,faketime,fakeroot,locales-all,sudo,util-linux \
        --customize-hook='mkdir -p "$1/build/source" "$1/build/out"' \
        --customize-hook="sync-in $source /build/source" \
        --customize-hook="chroot \"\$1\" apt-get -y --no-install-recommends build-dep -P nocheck /build/source/$dsc" \
        --customize-hook='test -c "$1/dev/fuse" || mknod -m 666 "$1/dev/fuse" c 10 229' \
        --customize-hook='test -e "$1/etc/mtab" || ln -s ../proc/self/mounts "$1/etc/mtab"' \
        --customize-hook='chroot "$1" useradd --create-home reprotest-builder' \
        --customize-hook='echo "127.0.0.1 localhost" >"$1/etc/hosts"' \
        --customize-hook='chroot "$1" unshare --uts sh -c "hostname localhost && sh /build/source/run.sh"' \
        --customize-hook="sync-out /build/out $out" \
        "$release" /dev/null "$mirror" >"$out/mmdebstrap.log" 2>&1 || echo 255 >"$out/status"
    t=$(( $(date +%s) - started ))
    status=$(cat "$out/status" 2>/dev/null || echo 255)
    # reprotest's own verdict, what its varied build varied and did not, and its warnings (a
    # variation it could not make).
    verdict=$(grep -x -E 'Reproduction (successful|failed.*)|No differences in .*' "$out/reprotest.log" 2>/dev/null \
        | paste -sd';' - | sed 's/;/: /')
    varied=$(sed -n 's/^.*build "experiment-1": //p' "$out/reprotest.log" 2>/dev/null | head -n 1)
    warnings=$(grep -E '^WARNING' "$out/reprotest.log" 2>/dev/null | sort -u | paste -sd';' - | sed 's/;/; /g')
    [ -n "$verdict" ] || { [ "$status" = 1 ] && verdict="the two builds' packages differ"; } || verdict="no verdict"
    verdict="$verdict; the second build: ${varied:-unknown}${warnings:+; $warnings}"
    case "$status" in
        0) echo "$release: reproducible in $((t / 60))m$((t % 60))s: $verdict" ;;
        1) any_failed=1
           echo "$release: NOT reproducible in $((t / 60))m$((t % 60))s: $verdict; diffoscope's report in $out/store (first lines below)"
           head -n 60 "$out"/store/*.diffoscope.out 2>/dev/null | sed 's/^/    /' ;;
        *) any_failed=1
           echo "$release: FAILED in $((t / 60))m$((t % 60))s (reprotest status $status; logs in $out)" ;;
    esac
done
exit $any_failed
