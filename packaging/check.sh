#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on how the game installs, run by ctest (cmake/PackagingTests.cmake). None needs root or
# a display. Each prints what it finds and exits non-zero at the first thing that is wrong.
# CMAKE and CPACK name the cmake and cpack to use (default: the ones on PATH); APP_ID and CONTACT
# are the project's (cmake/Identity.cmake).
#
#   check.sh desktop   DESKTOP_FILE            desktop-file-validate, plus the keys we rely on
#   check.sh metainfo  METAINFO_FILE VERSION   appstreamcli validate, plus the entries we rely on
#   check.sh install   BUILD_DIR               staged install into a temporary folder, file list
#   check.sh package   BUILD_DIR VERSION       cpack into a temporary folder, control and files
#   check.sh lintian   BUILD_DIR VERSION       cpack under umask 002, then lintian: no E: or W:
#   check.sh hardening BINARY FORTIFIED(0|1)   PIE, full RELRO, stack protector, fortified calls
#   check.sh reuse     SOURCE_DIR              reuse lint: every committed file has its copyright and licence
set -eu

APP_ID=${APP_ID:-org.example.yamanero}
CONTACT=${CONTACT:-Yamanero developers <yamanero@example.org>}
ICON_SIZES="16 24 32 48 64 128 256"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The temporary folder of this run, removed on the way out.
make_temp() {
    TMP=$(mktemp -d "${TMPDIR:-/tmp}/yamanero-check.XXXXXX")
    trap 'rm -rf "$TMP"' EXIT
}

# has_line FILE LINE: FILE holds LINE exactly, as a whole line.
has_line() {
    grep -qxF "$2" "$1" || fail "$1 has no line '$2'"
}

# is_gzip_9n FILE: FILE is compressed as gzip -9n makes it, with no name and no time inside.
is_gzip_9n() {
    gzip -t "$1" || fail "$1 is not a sound gzip file"
    # Magic, deflate, no flags (so no name), a zero time, then "maximum compression".
    head=$(od -An -tx1 -N9 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
    [ "$head" = "1f 8b 08 00 00 00 00 00 02" ] || fail "$1 is not compressed with gzip -9n: $head"
}

# check_tree ROOT: ROOT/usr holds everything the game installs, and nothing is misnamed.
check_tree() {
    usr="$1/usr"
    program="$usr/games/yamanero"
    [ -x "$program" ] || fail "no executable $program"
    file -L "$program" | grep -q 'ELF 64-bit LSB pie executable' \
        || fail "$program is not a PIE: $(file -L "$program")"

    desktop="$usr/share/applications/$APP_ID.desktop"
    [ -f "$desktop" ] || fail "no desktop entry $desktop"
    # The games folder is not on every launcher's PATH, so the entry names the program in full.
    has_line "$desktop" "Exec=/usr/games/yamanero"
    has_line "$desktop" "Icon=$APP_ID"
    check_desktop_file "$desktop"

    metainfo="$usr/share/metainfo/$APP_ID.metainfo.xml"
    [ -f "$metainfo" ] || fail "no metainfo $metainfo"

    for size in $ICON_SIZES; do
        icon="$usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
        [ -f "$icon" ] || fail "no icon $icon"
        file "$icon" | grep -q "PNG image data, $size x $size," \
            || fail "$icon is not a ${size}x$size PNG: $(file "$icon")"
    done
    svg="$usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
    [ -f "$svg" ] || fail "no icon $svg"
    file "$svg" | grep -q 'SVG' || fail "$svg is not an SVG: $(file "$svg")"

    manual="$usr/share/man/man6/yamanero.6.gz"
    [ -f "$manual" ] || fail "no manual page $manual"
    is_gzip_9n "$manual"
    gzip -dc "$manual" | grep -q '^\.TH YAMANERO 6 ' || fail "$manual is not the page yamanero(6)"

    doc="$usr/share/doc/yamanero"
    [ -f "$doc/changelog.gz" ] || fail "no changelog $doc/changelog.gz"
    is_gzip_9n "$doc/changelog.gz"
    [ -f "$doc/copyright" ] || fail "no copyright file $doc/copyright"
    has_line "$doc/copyright" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    has_line "$doc/copyright" "License: GPL-3.0-or-later"

    # Nothing else: no test programs, no static libraries, no stray files.
    expected=$(( 1 + 1 + 1 + $(echo $ICON_SIZES | wc -w) + 1 + 1 + 2 ))
    found=$(find "$1" -type f | wc -l)
    if [ "$found" -ne "$expected" ]; then
        find "$1" -type f | sed "s|^$1||" >&2
        fail "$found files installed, $expected expected"
    fi
    # Folders are rwxr-xr-x and files not group- or world-writable, whatever the umask.
    loose=$(find "$1" -mindepth 1 \( -perm -g+w -o -perm -o+w \) -print)
    [ -z "$loose" ] || fail "group- or world-writable: $loose"
    echo "all $found files in place under $1"
}

# check_desktop_file FILE: desktop-file-validate gives hints at most (Game and Education are both
# main categories), no warning and no error.
check_desktop_file() {
    out=$(desktop-file-validate "$1" 2>&1) || { echo "$out"; fail "desktop-file-validate rejects $1"; }
    if [ -n "$out" ]; then echo "$out"; fi
    if echo "$out" | grep -qE ': (error|warning): '; then
        fail "desktop-file-validate complains about $1"
    fi
}

check_desktop() {
    check_desktop_file "$1"
    # The source names the program alone; the install writes its full path in (check_tree).
    has_line "$1" "Type=Application"
    has_line "$1" "Name=Yamanero"
    has_line "$1" "Exec=yamanero"
    has_line "$1" "Icon=$APP_ID"
    has_line "$1" "Categories=Game;Education;"
    # Qt on X11 sets WM_CLASS to ("yamanero", "Yamanero"): the executable and applicationName.
    has_line "$1" "StartupWMClass=Yamanero"
    grep -q '^GenericName=.' "$1" || fail "$1 has no GenericName"
    grep -q '^Comment=.' "$1" || fail "$1 has no Comment"
    grep -q '^Keywords=.' "$1" || fail "$1 has no Keywords"
    echo "$1: valid"
}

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

check_metainfo() {
    out=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) \
        || { echo "$out"; fail "appstreamcli rejects $1"; }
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
        fail "appstreamcli $version complains about $1: $level: $tag"
    done || exit 1
    grep -qF "<id>$APP_ID</id>" "$1" || fail "$1 has not the id $APP_ID"
    grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$1" \
        || fail "$1 does not launch $APP_ID.desktop"
    grep -qF '<project_license>' "$1" || fail "$1 has no project license"
    grep -qF '<content_rating type="oars-' "$1" || fail "$1 has no OARS content rating"
    grep -qF '<image>https://' "$1" || fail "$1 has no screenshot"
    grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$1" \
        || fail "$1 does not say GPL-3.0-or-later"
    grep -qF "<release version=\"$2\" " "$1" || fail "$1 has no release $2"
    if grep -q '@[A-Z_]*@' "$1"; then fail "$1 has a placeholder left unfilled"; fi
    grep -qF '<description>' "$1" || fail "$1 has no description"
}

check_install() {
    # Under a umask of 002 the folders must still come out rwxr-xr-x.
    umask 002
    make_temp
    DESTDIR="$TMP/root" "${CMAKE:-cmake}" --install "$1" --prefix /usr >/dev/null
    check_tree "$TMP/root"
    # The metainfo's launchable must find its desktop entry in the same tree.
    out=$(appstreamcli validate-tree --no-net "$TMP/root" 2>&1) \
        || { echo "$out"; fail "appstreamcli validate-tree rejects the installed tree"; }
    echo "$out"
}

# make_package BUILD_DIR VERSION: cpack into the temporary folder; sets deb.
make_package() {
    make_temp
    "${CPACK:-cpack}" -G DEB --config "$1/CPackConfig.cmake" -B "$TMP/out" >"$TMP/cpack.log" 2>&1 \
        || { cat "$TMP/cpack.log"; fail "cpack failed"; }
    deb="$TMP/out/yamanero_$2_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || { ls -l "$TMP/out"; fail "cpack made no $deb"; }
}

check_package() {
    make_package "$@"
    dpkg-deb -I "$deb"

    control="$TMP/control"
    dpkg-deb -f "$deb" >"$control"
    has_line "$control" "Package: yamanero"
    has_line "$control" "Version: $2"
    has_line "$control" "Section: games"
    has_line "$control" "Maintainer: $CONTACT"
    grep -q '^Description: .' "$control" || fail "the package has no description"
    depends=$(dpkg-deb -f "$deb" Depends)
    dpkg-deb -x "$deb" "$TMP/root"
    # The packages that own the Qt libraries the program links, on this system (libqt6core6 became
    # libqt6core6t64 with Debian 13's 64-bit time).
    qt_packages=""
    program="$TMP/root/usr/games/yamanero"
    for name in $(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\)\]/\1/p'); do
        library=$(ldd "$program" | awk -v name="$name" '$1 == name { print $3 }')
        [ -n "$library" ] || fail "cannot find $name, which the program links"
        owner=$(dpkg -S "$(readlink -f "$library")" | sed -n '1s/^\([^:]*\)[:].*/\1/p')
        [ -n "$owner" ] || fail "no package owns $library"
        qt_packages="$qt_packages $owner"
    done
    [ "$(echo $qt_packages | wc -w)" -ge 3 ] || fail "the program links fewer Qt libraries than expected:$qt_packages"
    for needed in $qt_packages libstdc++6 libc6 fonts-liberation qt6-qpa-plugins; do
        echo "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$needed\( \|$\)" \
            || fail "Depends does not name $needed: $depends"
    done

    check_tree "$TMP/root"
    # The changelog's latest entry is this version.
    changelog_version=$(gzip -dc "$TMP/root/usr/share/doc/yamanero/changelog.gz" \
        | dpkg-parsechangelog -l - -S Version)
    [ "$changelog_version" = "$2" ] || fail "the changelog's latest version is $changelog_version, not $2"
}

check_lintian() {
    # A umask of 002 is the one that makes group-writable folders if nothing stops it.
    umask 002
    make_package "$@"
    # lintian warns that it runs as root, on its standard error; the tags go to standard output.
    out=$(lintian --display-info --pedantic "$deb" 2>"$TMP/lintian.err") \
        || { echo "$out"; cat "$TMP/lintian.err"; fail "lintian failed on $deb"; }
    echo "$out"
    if echo "$out" | grep -qE '^[EW]: '; then
        fail "lintian finds errors or warnings in $deb"
    fi
    echo "$deb: no lintian error or warning"
}

check_reuse() {
    # The committed files, not whatever else lies in the checkout.
    make_temp
    git -C "$1" archive --format=tar HEAD | tar -x -C "$TMP"
    reuse --root "$TMP" lint || fail "reuse lint finds files without copyright or licence in $1's HEAD"
}

check_hardening() {
    binary="$1"
    file -L "$binary" | grep -q 'pie executable' || fail "$binary is not a PIE: $(file -L "$binary")"
    readelf -lW "$binary" | grep -q 'GNU_RELRO' || fail "$binary has no GNU_RELRO segment"
    readelf -dW "$binary" | grep -qE '\(FLAGS\).*BIND_NOW' || fail "$binary is not linked with -z now"
    readelf -dW "$binary" | grep -qE '\(FLAGS_1\).*NOW.*PIE' || fail "$binary has no FLAGS_1 NOW PIE"
    symbols=$(objdump -T "$binary")
    echo "$symbols" | grep -qw '__stack_chk_fail' || fail "$binary calls no __stack_chk_fail"
    if [ "$2" = 1 ]; then
        echo "$symbols" | grep -qE '__[a-z_]+_chk( |$)' \
            || fail "$binary calls no fortified (_chk) function"
    fi
    echo "$binary: PIE, full RELRO, stack protector$( [ "$2" = 1 ] && echo ', fortified')"
}

[ $# -ge 1 ] || { sed -n '4,14p' "$0" >&2; exit 2; }
what=$1
shift
case "$what" in
    desktop) check_desktop "$@" ;;
    metainfo) [ $# -eq 2 ] || fail "metainfo needs METAINFO_FILE VERSION"; check_metainfo "$@" ;;
    install) check_install "$@" ;;
    package) [ $# -eq 2 ] || fail "package needs BUILD_DIR VERSION"; check_package "$@" ;;
    hardening) [ $# -eq 2 ] || fail "hardening needs BINARY FORTIFIED"; check_hardening "$@" ;;
    lintian) [ $# -eq 2 ] || fail "lintian needs BUILD_DIR VERSION"; check_lintian "$@" ;;
    reuse) check_reuse "$@" ;;
    *) fail "unknown check '$what'" ;;
esac
