#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The opening of a game on one desktop, played through the accessibility bus as desktop_smoke.py
plays it, and what that desktop itself reports of the game's windows: the game window, a box over
it, and the window's size after the desktop is asked to maximise it.

    desktop_check.py mutter|kwin|x11 PROGRAM [LOG]

tests/smoke/desktop-check.sh starts the desktop and sets the environment: DESKTOP_LOG is the
compositor's log (mutter with MUTTER_DEBUG=geometry,placement, KWin with the output of the scripts
this program loads). Prints one line a step; exits 1 at the first step that fails. A box that a
desktop is known to place elsewhere is reported as such and does not fail (DESKTOP_BOX_ELSEWHERE
names the reason)."""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_smoke as smoke  # noqa: E402

GAME_TITLE = "Yamanero?"
BOX_TITLE = "About The Author"


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def centre(self):
        return (self.x + self.w / 2, self.y + self.h / 2)

    def __eq__(self, other):
        return (self.x, self.y, self.w, self.h) == (other.x, other.y, other.w, other.h)

    def __repr__(self):
        return f"{self.x},{self.y} {self.w}x{self.h}"


def read_log():
    with open(os.environ["DESKTOP_LOG"], errors="replace") as log:
        return log.read()


class X11:
    """Any X window manager: the frame from xwininfo and _NET_FRAME_EXTENTS; the request through
    _NET_WM_STATE, as a pager or a keyboard shortcut sends it (wmctrl)."""

    def frame(self, title):
        info = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True).stdout
        if "IsViewable" not in info:
            return None
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
        wid = re.search(r"Window id: (0x[0-9a-f]+)", info).group(1)
        extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
        numbers = [int(n) for n in re.findall(r"\d+", extents.split("=")[-1])] if "=" in extents else [0, 0, 0, 0]
        left, right, top, bottom = (numbers + [0, 0, 0, 0])[:4]
        return Rect(field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
                    field("Width") + left + right, field("Height") + top + bottom)

    def maximise(self, title):
        subprocess.run(["wmctrl", "-F", "-r", title, "-b", "add,maximized_vert,maximized_horz"], check=True)


class Mutter:
    """GNOME's compositor: its geometry log names windows W0, W1, ... in the order they map (the
    nickname dialog, the game window, then each box); the last rectangle its constraints settle on
    is where the window stands. The request is the desktop's own shortcut, Super+Up, typed through
    mutter's remote-desktop service."""

    order = {"nickname": 0, GAME_TITLE: 1, BOX_TITLE: 2}

    def frame(self, title):
        index = str(self.order[title])
        current, settled = None, None
        for line in read_log().splitlines():
            # mutter 43 writes "W1 in move" and "+642,471"; mutter 48 "W1 (Yamanero?) in move" and "642x471".
            constraining = re.search(r"Constraining W(\d+)(?: \(.*\))? in move", line)
            if constraining:
                current = constraining.group(1)
                continue
            rect = re.search(r"info->current is (-?\d+),(-?\d+) \+?(\d+)[,x](\d+) after", line)
            if rect and current == index:
                settled = Rect(*map(int, rect.groups()))
        return settled

    def maximise(self, title):
        # One connection for the whole session: mutter ends a remote-desktop session as soon as
        # the connection that made it goes.
        from gi.repository import Gio, GLib

        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def call(path, interface, method, args=None):
            return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, "org.gnome.Mutter." + interface, method,
                                 args, None, Gio.DBusCallFlags.NONE, 5000, None)

        try:
            session = call("/org/gnome/Mutter/RemoteDesktop", "RemoteDesktop", "CreateSession").unpack()[0]
            call(session, "RemoteDesktop.Session", "Start")
            super_l, up = 0xFFEB, 0xFF52
            for keysym, pressed in ((super_l, True), (up, True), (up, False), (super_l, False)):
                call(session, "RemoteDesktop.Session", "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, pressed)))
                time.sleep(0.05)
            time.sleep(0.5)
            call(session, "RemoteDesktop.Session", "Stop")
        except GLib.Error as error:
            smoke.fail(f"mutter's remote desktop did not type Super+Up: {error.message}")


class KWin:
    """Plasma's compositor: a script loaded through its /Scripting object prints every window's
    frameGeometry into its log; the request is a script that maximises the window, as KWin's own
    shortcut or a double click on its title bar does."""

    runs = 0

    def script(self, body):
        KWin.runs += 1
        marker = f"yamanero-{os.getpid()}-{KWin.runs}"
        source = ("var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();\n"
                  "for (var i = 0; i < windows.length; ++i) { var w = windows[i];\n" + body + "\n}\n")
        with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as f:
            f.write(source.replace("MARKER", marker))
        bus = ["gdbus", "call", "--session", "--dest", "org.kde.KWin"]
        out = subprocess.run(bus + ["--object-path", "/Scripting", "--method", "org.kde.kwin.Scripting.loadScript",
                                    f.name, marker], capture_output=True, text=True, check=True).stdout
        number = re.search(r"(-?\d+)", out).group(1)
        for path in (f"/Scripting/Script{number}", f"/{number}"):
            if subprocess.run(bus + ["--object-path", path, "--method", "org.kde.kwin.Script.run"],
                              capture_output=True).returncode == 0:
                break
        time.sleep(0.5)
        subprocess.run(bus + ["--object-path", "/Scripting", "--method", "org.kde.kwin.Scripting.unloadScript",
                              marker], capture_output=True)
        os.unlink(f.name)
        return marker

    def frame(self, title):
        marker = self.script('var g = w.frameGeometry; print("MARKER " + w.caption + "|" + g.x + "," + g.y + ","'
                             ' + g.width + "," + g.height);')
        found = None
        for caption, x, y, w, h in re.findall(rf"{marker} (.*)\|(-?[\d.]+),(-?[\d.]+),([\d.]+),([\d.]+)", read_log()):
            if caption == title:
                found = Rect(*(round(float(v)) for v in (x, y, w, h)))
        return found

    def maximise(self, title):
        self.script(f'if (w.caption == "{title}") w.setMaximize(true, true);')


def main():
    desktop = {"mutter": Mutter, "kwin": KWin, "x11": X11}[sys.argv[1]]()
    program = sys.argv[2]
    log = open(sys.argv[3] if len(sys.argv) > 3 else os.devnull, "w")
    game = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    try:
        pyatspi.setTimeout(3000, 15000)
        app = smoke.APP = smoke.wait_for("game on the accessibility bus", lambda: smoke.application(game.pid))
        smoke.step(f"{app.name} is on the accessibility bus under {sys.argv[1]}")
        entry = smoke.wait_for("nickname entry", lambda: smoke.find(app, pyatspi.ROLE_TEXT))
        entry.queryEditableText().setTextContents("Ana")
        smoke.press(smoke.wait_for("OK button of the nickname dialog",
                                   lambda: smoke.find(app, pyatspi.ROLE_PUSH_BUTTON, "OK")))
        smoke.step("nickname typed and OK pressed")

        def game_window():
            for window in smoke.top_windows(app):
                if window.name == GAME_TITLE and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            return None

        frame = smoke.wait_for("game window", game_window)
        # Polled: a window maps some time after the toolkit shows it.
        window = smoke.wait_for(f"the desktop's rectangle of the game window", lambda: desktop.frame(GAME_TITLE))
        time.sleep(1)
        window = desktop.frame(GAME_TITLE)
        smoke.step(f"the desktop shows the game window at {window}")
        time.sleep(5)  # the intro sweep, so that a picture shows the first question
        smoke.shoot("window")

        author = smoke.wait_for("About the Author command", lambda: smoke.find(
            frame, pyatspi.ROLE_MENU_ITEM, "About the Author", showing=False))
        smoke.press(author, answered=False)
        box = smoke.wait_for(f"{BOX_TITLE} box", lambda: next(
            (w for w in smoke.top_windows(app) if w.name == BOX_TITLE
             and w.getState().contains(pyatspi.STATE_SHOWING)), None))
        smoke.wait_for("the desktop's rectangle of the box", lambda: desktop.frame(BOX_TITLE))
        time.sleep(1)
        placed = desktop.frame(BOX_TITLE)
        smoke.shoot("box")
        cx, cy = placed.centre()
        gx, gy = window.centre()
        over = abs(cx - gx) <= 3 and window.y <= placed.y and placed.y + placed.h <= window.y + window.h
        if over:
            smoke.step(f"the box at {placed} stands over the game window, centred across it")
        elif os.environ.get("DESKTOP_BOX_ELSEWHERE"):
            smoke.step(f"known: the box stands at {placed}, not over the game at {window} "
                       f"({os.environ['DESKTOP_BOX_ELSEWHERE']})")
        else:
            smoke.fail(f"the box at {placed} does not stand over the game window at {window}")
        smoke.press(smoke.wait_for("OK button of the box", lambda: smoke.find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")))
        smoke.step("the box closed")

        desktop.maximise(GAME_TITLE)
        time.sleep(2)
        smoke.shoot("maximise")
        after = desktop.frame(GAME_TITLE)
        if (after.w, after.h) != (window.w, window.h):
            smoke.fail(f"a maximise request made the game window {after}; it was {window}")
        smoke.step(f"after a maximise request the game window is still {after.w}x{after.h} (at {after.x},{after.y})")

        smoke.exit_game(frame, game)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
