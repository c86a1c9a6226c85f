#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played by hand on a real X desktop, through XTest as the player's mouse and keyboard,
# with nothing of the program's insides to read: what is on the screen is all there is. Run by
# scripts/windows-game.sh on the zip's program under Wine, whose windows are X windows; runs the
# Linux program just as well, for the same pictures of it. On an Xvfb of 1280 x 1024 (display
# :NUMBER) with openbox:
#   1. an empty nickname is refused: the refusal box, then the program ends with status 0 and no
#      game window was ever shown;
#   2. a nickname is taken, and the game window comes: its client area 642 pixels wide and the
#      set 449 high under the menu bar, the window with its frame centred on the screen;
#   3. the sweep: the red light climbs the ladder and comes back to the first rung;
#   4. a choice pressed and released, and judged in a box over the game;
#   5. the friend's call, a lifeline, in a box over the game;
#   6. File, Exit from the keyboard, and the program ends with status 0.
# Pictures of each step go to SHOTS.
#
#   real-window.sh SHOTS NUMBER PROGRAM [ARG...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/usage.sh"
. "$here/../desktop/session.sh"
[ $# -ge 3 ] || usage
shots=$1 number=$2
shift 2
. "$here/desktop.sh"
shot() { import -window root "$shots/$1.png"; }

# The program's windows on the screen now, one id a line (Wine names its class after the .exe).
windows() { xdotool search --onlyvisible --class '^yamanero' 2>/dev/null || true; }
window_count() { windows | wc -l; }
has_windows() { [ "$(window_count)" -eq "$1" ]; }
# game_window: the id of the game window, by its title.
game_window() { xdotool search --onlyvisible --name '^Yamanero\?$' 2>/dev/null | head -n 1; }
has_game_window() { [ -n "$(game_window)" ]; }
other_window() { windows | grep -vx "$1" | grep -q .; }

# start: the program, in the background; its status is in $state/status once it has ended.
start() {
    rm -f "$state/status"
    ( status=0; "$@" >>"$state/program.log" 2>&1 </dev/null || status=$?; echo "$status" >"$state/status" ) &
}
ended() { [ -s "$state/status" ]; }
# type_in WINDOW KEYS...: XTest's keys, to WINDOW once it has the keyboard.
type_in() {
    window=$1
    shift
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
    xdotool "$@"
}

# 1. The refusal.
start "$@"
session_wait "no nickname dialog within 60 s" 600 has_windows 1 || { cat "$state/program.log"; exit 1; }
dialog=$(windows)
shot nickname-dialog
type_in "$dialog" key Return
session_wait "no refusal box after an empty nickname" 200 other_window "$dialog" || exit 1
has_game_window && fail "a game window came after an empty nickname"
shot refusal
type_in "$(windows | head -n 1)" key Return
session_wait "the program did not end after the refusal" 200 ended || exit 1
[ "$(cat "$state/status")" -eq 0 ] || fail "the program ended with status $(cat "$state/status") after the refusal"
ok "an empty nickname is refused: the refusal box, then status 0 and no game window"

# 2. The window.
start "$@"
session_wait "no nickname dialog within 60 s" 600 has_windows 1 || exit 1
type_in "$(windows)" type --delay 50 Juan
type_in "$(windows)" key Return
session_wait "no game window after a nickname" 300 has_game_window || exit 1
game=$(game_window)
# The game window's X window: on Linux its client area, in openbox's frame; under Wine, which draws
# the frames itself as Windows does, the whole window.
info=$(xwininfo -id "$game")
value() { echo "$info" | sed -n "s/^ *$1: *//p"; }
x=$(value "Absolute upper-left X") y=$(value "Absolute upper-left Y") width=$(value Width) height=$(value Height)
session_wait "openbox told no frame of the game window" 100 sh -c "xprop -id $game _NET_FRAME_EXTENTS | grep -q ="
extents=$(xprop -id "$game" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
set -- $extents
left=$1 right=$2 top=$3 bottom=$4
shot opening
# The set, 642 x 449: the background picture, which has no grey at its edges, where the menu bar
# and a frame have only greys. pixels: the colours of the strip WxH+X+Y, in order.
pixels() {
    convert "$shots/opening.png" -crop "$1" +repage txt:- \
        | awk '/^[0-9]/ { for (i = 2; i <= NF; i++) if ($i ~ /^#/) print $i }'
}
# not_grey: the positions (from 0) of the colours read that are no grey.
not_grey() {
    awk '{ r = substr($0, 2, 2); g = substr($0, 4, 2); b = substr($0, 6, 2)
           if (!(r == g && g == b)) print NR - 1 }'
}
across=$(pixels "${width}x1+$x+$((y + height / 2))" | not_grey)
set_x=$((x + $(echo "$across" | head -n 1)))
set_width=$(( $(echo "$across" | tail -n 1) - $(echo "$across" | head -n 1) + 1 ))
# Up the set's left column from the window's bottom: the frame's rows, then the set's, then the
# menu bar's.
up=$(pixels "1x$height+$((set_x + 2))+$y" | tac | not_grey)
bottom_rows=$(echo "$up" | head -n 1)
set_height=$(echo "$up" | awk -v first="$bottom_rows" 'NR - 1 + first != $1 { exit } { n = NR } END { print n }')
set_y=$((y + height - bottom_rows - set_height))
[ "$set_width" -eq 642 ] && [ "$set_height" -eq 449 ] \
    || fail "the set under the menu bar is ${set_width}x$set_height, not 642x449 (window ${width}x$height at $x,$y, frame $extents)"
outer_x=$((x - left)) outer_y=$((y - top)) outer_width=$((width + left + right)) outer_height=$((height + top + bottom))
dx=$((outer_x - (1280 - outer_width) / 2)) dy=$((outer_y - (1024 - outer_height) / 2))
# Within a pixel where openbox frames the window; Wine draws its frame 4 pixels taller than the
# frame it reports to the program, which centres the frame it is told of: 2 pixels there.
off=1
[ "$left$right$top$bottom" = 0000 ] && off=2
[ "${dx#-}" -le $off ] && [ "${dy#-}" -le $off ] \
    || fail "the window with its frame (${outer_width}x$outer_height at $outer_x,$outer_y) is not centred on 1280 x 1024"
ok "the game window: the set ${set_width}x$set_height at $set_x,$set_y under the menu bar; the window with its frame ${outer_width}x$outer_height at $outer_x,$outer_y, centred ($dx, $dy pixels off)"

# 3. The sweep. lit: the rungs whose background is red now, 0 the top one (14 the first prize),
# read at the right end of each rung's last row, below its caption.
lit() {
    import -window root "$state/now.png"
    convert "$state/now.png" -crop "1x240+$((set_x + 615))+$((set_y + 144))" +repage txt:- \
        | awk -F'[,:]' '/^0,/ { row = $2 + 0; if (row % 16 == 15 && $0 ~ /#FF0000/) print int(row / 16) }'
}
climbed="" i=0
until [ -n "$climbed" ]; do
    for rung in $(lit); do [ "$rung" -le 7 ] && climbed=$rung; done
    i=$((i + 1))
    [ $i -le 200 ] || fail "the sweep's light never climbed past the middle of the ladder"
done
i=0
until [ "$(lit | paste -sd' ' -)" = 14 ]; do
    i=$((i + 1))
    [ $i -le 200 ] || fail "the sweep's light never came back to the first rung"
done
shot question
ok "the sweep: the light climbed to rung $climbed from the top and came back to the first rung"

# press_until_box X Y WHAT: the left button down and up at that point of the set, until a box
# comes over the game window (a press during the sweep is not taken).
press_until_box() {
    i=0
    until other_window "$game"; do
        xdotool mousemove $((set_x + $1)) $((set_y + $2)) mousedown 1
        xdotool mouseup 1
        session_wait "" 20 other_window "$game" >/dev/null && break
        i=$((i + 1))
        [ $i -le 30 ] || fail "no box came for $3"
    done
}
# answer_box: a Yes/No box is answered Yes (play again), any other with its default button.
answer_box() {
    box=$(windows | grep -vx "$game" | head -n 1)
    type_in "$box" key alt+y
    session_wait "" 10 has_windows 1 >/dev/null || type_in "$box" key Return
    session_wait "the box did not close" 100 has_windows 1 || exit 1
}

# 4. A choice judged: the first one, in the middle of its label.
press_until_box 128 324 "the choice pressed"
shot judged
ok "the choice pressed and released was judged in a box: $(xdotool getwindowname "$(windows | grep -vx "$game" | head -n 1)")"
answer_box

# 5. The friend's call: the second marker.
press_until_box 556 72 "the friend's call"
shot lifeline
ok "the friend's call came in a box over the game window"
answer_box

# 6. Exit.
type_in "$game" key alt+f
session_wait "the File menu did not open" 50 sh -c "[ \$(xdotool search --onlyvisible --class '^yamanero' | wc -l) -ge 2 ]" || true
xdotool key x
session_wait "the program did not end on File, Exit" 300 ended || exit 1
[ "$(cat "$state/status")" -eq 0 ] || fail "the program ended with status $(cat "$state/status") on File, Exit"
ok "File, Exit: the program ended with status 0"
