#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a make target needs, as debian/control and debian/tests/control
# name them: the Build-Depends under the target's build profiles, the packages the program loads
# without linking to them (the binary package's own Depends), and for the smoke the autopkgtests'
# Depends. dpkg-checkbuilddeps tells what is missing; apt-get satisfy installs it, with the same
# profiles. When nothing is missing, no apt runs at all.
#
#   install-deps.sh play [PACKAGE...]     building and running the game alone (make play): the
#                                         Build-Depends under the nocheck profile, none of the
#                                         test tools
#   install-deps.sh build [PACKAGE...]    the game, its tests and benchmark (make build, make check):
#                                         all Build-Depends and those of pkg.yamanero.bench
#   install-deps.sh package [PACKAGE...]  building the package without its tests (make package):
#                                         the Build-Depends under nocheck, with debhelper
#   install-deps.sh test [PACKAGE...]     all of these, and the checks of a git checkout
#                                         (pkg.yamanero.checkout; make test)
#   install-deps.sh smoke [PACKAGE...]    what the autopkgtests need besides the package (make smoke)
#   install-deps.sh only PACKAGE...       just the packages named
#
# Any PACKAGE named after the group is installed too. debhelper, named through debhelper-compat
# (which takes no profile), comes only with package and test, the targets that run
# dpkg-buildpackage.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/usage.sh"

# fields FILE NAME: the values of every field NAME in the deb822 FILE, one a line, with the
# folded lines joined and the comments left out.
fields() {
    awk -v name="$2" '
        /^#/ { next }
        /^[^ \t]/ { if (open) print value; open = (tolower($0) ~ "^" tolower(name) ":"); value = ""
                    if (open) { sub(/^[^:]*:/, ""); value = $0 } next }
        open && /^[ \t]/ { value = value " " $0 }
        END { if (open) print value }' "$1"
}

# tidy: one comma-separated list of the lines read, without substitution variables, without "@"
# (the package under test) and without empty entries.
tidy() {
    tr '\n' ',' | tr -s ' \t' ' ' | sed 's/\${[^}]*}//g; s/ *, */,/g' | tr ',' '\n' \
        | sed 's/^ *//; s/ *$//' | grep -v '^@$' | grep . | paste -sd, - | sed 's/,/, /g'
}

build_depends=$(fields "$top/debian/control" Build-Depends | tidy)
without_debhelper=$(echo "$build_depends" | tr ',' '\n' | grep -v 'debhelper-compat' | paste -sd, -)
# The binary package's Depends: its one Depends field, less the substitution variables.
runtime=$(fields "$top/debian/control" Depends | tidy)

group=${1:-}
[ $# -gt 0 ] && shift
case "$group" in
    play) depends="build-essential, $without_debhelper, $runtime" profiles=nocheck ;;
    build) depends="build-essential, $without_debhelper, $runtime" profiles=pkg.yamanero.bench ;;
    package) depends="build-essential, $build_depends" profiles=nocheck ;;
    test) depends="build-essential, $build_depends, $runtime" profiles=pkg.yamanero.bench,pkg.yamanero.checkout ;;
    smoke) depends="$runtime, $(fields "$top/debian/tests/control" Depends | tidy)" profiles="" ;;
    only) [ $# -gt 0 ] || usage; depends="" profiles="" ;;
    *) usage ;;
esac
for package in "$@"; do depends="${depends:+$depends, }$package"; done

# dpkg-checkbuilddeps comes with dpkg-dev, which a fresh machine may not have yet: then apt decides.
if command -v dpkg-checkbuilddeps >/dev/null 2>&1; then
    missing=$(LC_ALL=C.UTF-8 LANGUAGE='' dpkg-checkbuilddeps -d "$depends" ${profiles:+-P "$profiles"} \
        "$top/debian/control" 2>&1 | sed -n 's/^.*Unmet build dependencies: //p') || true
    [ -z "$missing" ] && exit 0
    echo "Missing: $missing"
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "These packages are missing and need root to install: $depends" >&2
    exit 1
fi
# A fresh machine has no package lists yet.
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y --no-install-recommends \
    -o APT::Build-Profiles="$profiles" "$depends"
