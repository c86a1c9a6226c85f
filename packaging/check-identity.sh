#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's maintainer and homepage are written once, in debian/control. Every other file that
# names them and is not filled in from it by CMake must say the same: debian/copyright,
# .reuse/dep5 and every entry of debian/changelog. The files CMake fills in (the metainfo and the
# manual page in BUILD_DIR/packaging) must carry what the build was given, MAIL and HOMEPAGE.
#
#   check-identity.sh SOURCE_DIR BUILD_DIR MAIL HOMEPAGE
here=$(dirname "$0")
. "$here/check-lib.sh"

[ $# -eq 4 ] || usage
source=$1 build=$2 mail=$3 homepage=$4

# field FILE NAME: the value of the first field NAME in FILE.
field() {
    sed -n "s/^$2: *//p" "$1" | head -n 1
}

control="$source/debian/control"
maintainer=$(field "$control" Maintainer)
project_homepage=$(field "$control" Homepage)
[ -n "$maintainer" ] || fail "$control has no Maintainer"
[ -n "$project_homepage" ] || fail "$control has no Homepage"
echo "debian/control: $maintainer, $project_homepage"

for file in debian/copyright .reuse/dep5; do
    [ "$(field "$source/$file" Upstream-Contact)" = "$maintainer" ] \
        || fail "$file: Upstream-Contact is not '$maintainer'"
    [ "$(field "$source/$file" Source)" = "$project_homepage" ] || fail "$file: Source is not '$project_homepage'"
done
others=$(sed -n 's/^ -- \(.*>\)  .*$/\1/p' "$source/debian/changelog" | grep -vxF "$maintainer" || true)
[ -z "$others" ] || fail "debian/changelog has entries signed by someone else: $others"
echo "debian/copyright, .reuse/dep5 and debian/changelog agree with it"

grep -qF "<url type=\"homepage\">$homepage</url>" "$build"/packaging/*.metainfo.xml \
    || fail "the metainfo does not name the homepage $homepage"
grep -qF "<$mail>" "$build/packaging/yamanero.6" || fail "the manual page does not name $mail"
grep -qF ".UR $homepage" "$build/packaging/yamanero.6" || fail "the manual page does not name $homepage"
echo "the metainfo and the manual page name $mail and $homepage"
