#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo: appstreamcli validate finds no error and no warning, and no note but those
# accepted below, and the metainfo has the entries the game relies on, VERSION among its releases.
# APP_ID is the project's (default org.example.yamanero).
#
#   check-metainfo.sh METAINFO_FILE VERSION
here=$(dirname "$0")
. "$here/check-lib.sh"

[ $# -eq 2 ] || usage
metainfo=$1

# accepted_note APPSTREAM_VERSION TAG: an info or a pedantic note that this appstreamcli may give,
# by its exact tag and argument. Errors and warnings are never accepted.
accepted_note() {
    case "$1:$2" in
        # Debian 12's AppStream 0.16 predates <developer>, which replaced <developer_name> in
        # AppStream 1.0 (Debian 13 and later warn about the old tag and want the new one).
        0.16.*:"unknown-tag developer") return 0 ;;
    esac
    return 1
}

out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) \
    || { echo "$out"; fail "appstreamcli rejects $metainfo"; }
echo "$out"
version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
[ -n "$version" ] || fail "cannot tell the version of appstreamcli"
# Every line of the form "X: component:line: tag [argument]" with X one of E, W, I, P.
notes=$(echo "$out" | sed -n 's/^ *\([EWIP]\): [^ ]*: \(.*\)$/\1 \2/p')
if echo "$out" | grep -qE '^ *[EWIP]: ' && [ -z "$notes" ]; then
    fail "cannot read appstreamcli's report"
fi
echo "$notes" | while read -r level tag; do
    [ -n "$level" ] || continue
    case "$level" in
        I|P) accepted_note "$version" "$tag" && { echo "accepted on AppStream $version: $tag"; continue; } ;;
    esac
    fail "appstreamcli $version complains about $metainfo: $level: $tag"
done || exit 1

has "$metainfo" "<id>$APP_ID</id>" "id $APP_ID"
has "$metainfo" "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "launchable $APP_ID.desktop"
has "$metainfo" '<project_license>GPL-3.0-or-later</project_license>' "project license GPL-3.0-or-later"
has "$metainfo" '<content_rating type="oars-' "OARS content rating"
has "$metainfo" '<image>https://' "screenshot"
has "$metainfo" '<description>' "description"
has "$metainfo" "<release version=\"$2\" " "release $2"
if grep -q '@[A-Z_]*@' "$metainfo"; then fail "$metainfo has a placeholder left unfilled"; fi
echo "$metainfo: valid, with the entries the game relies on"
