#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make test-debian: the committed HEAD on other Debian releases, each in a throwaway system made
# with debootstrap, from the mirror that this machine's apt sources name.
#
#   test-debian.sh [--work DIR] RELEASE[:CHECK,CHECK...]...
#
# CHECKs are those of scripts/debian-checks.sh (test, package, wayland); a release named alone
# gets all three. Each system starts as a minimal base with git and make, gets a fresh clone of
# HEAD, and installs the rest itself through the project's own install script. The releases run
# side by side; each prints one line of results, and the exit status is non-zero if any failed.
# DIR (default /var/tmp/yamanero-debian) keeps a cache of base systems and downloaded packages
# between runs, the logs of the last run, and, while a run lasts, the systems themselves. With
# SHOTS=1 in the environment, the package and Wayland checks leave pictures of the window and of a
# box in DIR/shots/RELEASE (x11-*.png and wayland-*.png).
# Everything mounted is mounted in a mount namespace of the run's own, so it goes away with the
# run however that ends.
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
work=/var/tmp/yamanero-debian
if [ "${1:-}" = "--work" ]; then
    work=$2
    shift 2
fi
[ $# -gt 0 ] || { sed -n '4,17p' "$0" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "test-debian.sh: debootstrap and chroot need root" >&2; exit 1; }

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

mkdir -p "$work/cache" "$work/logs"
jobs=$(nproc)

# release_name RELEASE: how the README names it.
release_name() {
    case "$1" in
        bookworm) echo "Debian 12 (bookworm)" ;;
        trixie) echo "Debian 13 (trixie)" ;;
        sid|unstable) echo "Debian unstable (sid)" ;;
        *) echo "Debian $1" ;;
    esac
}

# in_system ROOT LOG COMMAND: COMMAND as root inside the system at ROOT, with /proc, /dev, /sys, a
# fresh /tmp and the package cache mounted in a mount namespace that ends with it.
in_system() {
    root=$1 log=$2 command=$3
    unshare --mount --propagation private sh -eu -c '
        root=$1 cache=$2 command=$3
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --rbind /sys "$root/sys"
        mount -t tmpfs tmpfs "$root/tmp"
        mount --bind "$cache" "$root/var/cache/apt/archives"
        exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI=true \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            sh -c "$command"' in_system "$root" "$cache" "$command" >>"$log" 2>&1
}

# run_release RELEASE CHECKS: the whole run on one release; prints its line of results.
run_release() {
    release=$1 checks=$2
    name=$(release_name "$release")
    root="$work/root-$release"
    cache="$work/cache/$release-archives"
    log="$work/logs/$release.log"
    : >"$log"
    # A system left by a run that was killed holds nothing mounted (its namespace went with it).
    rm -rf "$root"
    mkdir -p "$cache/partial"

    base="$work/cache/$release-base.tar"
    started=$(date +%s)
    if [ ! -s "$base" ]; then
        echo "== debootstrap $release from $mirror" >>"$log"
        if ! debootstrap --variant=minbase --include=git,make,ca-certificates "$release" "$root" "$mirror" \
                >>"$log" 2>&1; then
            echo "$name: FAILED: debootstrap (see $log)"
            rm -rf "$root"
            return 1
        fi
        tar -cf "$base.part" -C "$root" . && mv "$base.part" "$base"
    else
        mkdir -p "$root"
        tar -xf "$base" -C "$root"
    fi
    # A snapshot mirror's Release files may carry a Valid-Until that has passed: only this
    # throwaway system accepts them.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99yamanero-snapshot"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    git clone -q --no-local "$top" "$root/root/yamanero" >>"$log" 2>&1
    git -C "$root/root/yamanero" -c advice.detachedHead=false checkout -q "$head" >>"$log" 2>&1

    results=""
    failed=0
    for check in $(echo "$checks" | tr ',' ' '); do
        echo "== $check" >>"$log"
        t0=$(date +%s)
        shots=""
        [ "${SHOTS:-}" = 1 ] && shots="SHOTS=/root/shots" && mkdir -p "$root/root/shots"
        if in_system "$root" "$log" "cd /root/yamanero && JOBS=$jobs $shots sh scripts/debian-checks.sh $check"; then
            outcome="passed"
        else
            outcome="FAILED"
            failed=1
        fi
        t=$(( $(date +%s) - t0 ))
        results="$results; $check $outcome in $((t / 60))m$((t % 60))s"
        # After make test, the closing lines of both passes.
        if [ "$check" = test ]; then
            passes=$(sed -n 's/^\([0-9]*% tests passed, [0-9]* tests failed out of [0-9]*\)$/\1/p' "$log" | tr '\n' '|' | sed 's/|$//; s/|/ then /')
            [ -n "$passes" ] && results="$results ($passes)"
        fi
        [ "$outcome" = passed ] || break
    done
    versions=$(chroot "$root" sh -c "dpkg-query -W -f='Qt \${Version}' libqt6core6t64 2>/dev/null || dpkg-query -W -f='Qt \${Version}' libqt6core6 2>/dev/null; echo; gcc -dumpfullversion 2>/dev/null" \
        | sed -n '1s/+.*//p; 2s/^/GCC /p' | tr '\n' ' ' | sed 's/ $//')
    if [ -d "$root/root/shots" ]; then
        rm -rf "$work/shots/$release"
        mkdir -p "$work/shots"
        cp -r "$root/root/shots" "$work/shots/$release"
    fi
    t=$(( $(date +%s) - started ))
    echo "$name [$versions]: $( [ $failed -eq 0 ] && echo passed || echo FAILED ) in $((t / 60))m$((t % 60))s${results}$( [ $failed -eq 0 ] || echo "; log: $log")"
    [ $failed -eq 0 ] && rm -rf "$root"
    return $failed
}

echo "Testing $head on:$(for r in "$@"; do printf ' %s' "${r%%:*}"; done) (mirror $mirror, logs in $work/logs)"
pids=""
for asked in "$@"; do
    release=${asked%%:*}
    checks=test,package,wayland
    [ "$asked" != "$release" ] && checks=${asked#*:}
    run_release "$release" "$checks" >"$work/logs/$release.result" 2>&1 &
    pids="$pids $!"
done
status=0
for pid in $pids; do
    wait "$pid" || status=1
done
for asked in "$@"; do
    cat "$work/logs/${asked%%:*}.result"
done
exit $status
