#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# reuse lint on the committed HEAD of a git checkout: every file has its copyright and licence, in a
# header or in .reuse/dep5. Only what git tracks counts, not whatever else lies in the checkout.
#
#   check-reuse.sh SOURCE_DIR
here=$(dirname "$0")
. "$here/check-lib.sh"

[ $# -eq 1 ] || usage
tmp=$(mktemp -d "${TMPDIR:-/tmp}/yamanero-reuse.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
git -C "$1" archive --format=tar HEAD | tar -x -C "$tmp"
reuse --root "$tmp" lint || fail "reuse lint finds files without copyright or licence in $1's HEAD"
