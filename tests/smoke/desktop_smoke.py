#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the opening of a game on a real desktop through the accessibility bus, as an assistive
tool would: types a nickname into the start-up dialog, waits for the game window and its 642 x 449
client area, opens and closes an About box (and, when pictures are asked for, the friend's call),
and ends the game with Exit, which must end the program with status 0. Works on X and on Wayland alike (nothing here needs to place or find a window by
its position).

    desktop_smoke.py PROGRAM [LOG]

The session bus, the accessibility bus and the display (DISPLAY or WAYLAND_DISPLAY with
QT_QPA_PLATFORM) come from the environment; x11-smoke.sh and wayland-smoke.sh set them up. The
program's output goes to LOG. Prints one line a step; exits 1 at the first step that fails."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CLIENT_SIZE = (642, 449)


APP = None


def fail(what):
    print(f"FAIL: {what}", flush=True)
    if APP is not None:
        # What the program showed then, for the log.
        try:
            for window in APP:
                print(f"  window {window.name!r} ({window.getRoleName()}): {window.getState().getStates()}")
        except Exception as error:
            print(f"  (its windows cannot be read: {error})")
    sys.exit(1)


def step(what):
    print(f"ok: {what}", flush=True)


def wait_for(what, find, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under our feet while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what} after {timeout:.0f} s")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None, showing=True):
    for child in descendants(node):
        if child.getRole() != role or (name is not None and child.name != name):
            continue
        if showing and not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return child
    return None


def press(node, answered=True):
    """Runs the node's first action. A menu command that opens a modal box answers only once the box
    is closed (and Exit never does): pass answered=False, and the call is not waited for."""
    action = node.queryAction()
    if action.nActions < 1:
        fail(f"{node.name!r} has no action")
    try:
        action.doAction(0)
    except GLib.GError:
        if answered:
            raise


def shoot(moment):
    # SMOKE_SHOT, when set, is a shell command that pictures the screen; {} stands for the moment.
    command = os.environ.get("SMOKE_SHOT")
    if command:
        subprocess.run(command.replace("{}", moment), shell=True, check=False)


def top_windows(app):
    return [w for w in app if w is not None]


def main():
    program = sys.argv[1]
    log = open(sys.argv[2] if len(sys.argv) > 2 else os.devnull, "w")
    game = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    try:
        global APP
        # Calls time out after 3 s (an action that opens a modal box gets no answer before the box
        # closes); the program has 15 s to come up.
        pyatspi.setTimeout(3000, 15000)
        app = APP = wait_for("game on the accessibility bus", lambda: application(game.pid))
        step(f"{app.name} is on the accessibility bus (pid {game.pid}, {os.environ.get('QT_QPA_PLATFORM', 'default platform')})")

        entry = wait_for("nickname entry", lambda: find(app, pyatspi.ROLE_TEXT))
        entry.queryEditableText().setTextContents("Ana")
        ok = wait_for("OK button of the nickname dialog", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        press(ok)
        step("nickname typed and OK pressed")

        def game_window():
            for window in top_windows(app):
                if window.name == "Yamanero?" and window.getRole() == pyatspi.ROLE_FRAME \
                        and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            return None

        frame = wait_for("game window", game_window)

        def client_area():
            for node in descendants(frame):
                try:
                    size = node.queryComponent().getSize()
                except NotImplementedError:
                    continue
                if (size[0], size[1]) == CLIENT_SIZE:
                    return node
            return None

        wait_for(f"client area of {CLIENT_SIZE[0]} x {CLIENT_SIZE[1]}", client_area)
        step(f"the game window is up with its {CLIENT_SIZE[0]} x {CLIENT_SIZE[1]} client area")
        if os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
            # On X the window must also be mapped, as the X server sees it; a window manager maps
            # it some time after the toolkit shows it, so this is polled rather than read once.
            def mapped():
                info = subprocess.run(["xwininfo", "-name", "Yamanero?"], capture_output=True, text=True)
                return "Map State: IsViewable" in info.stdout

            wait_for("game window that the X server shows", mapped, timeout=10.0)
            step("the X server maps the game window")
        time.sleep(6)  # the intro sweep, so that the picture shows the first question
        shoot("window")

        def box_titled(title):
            for window in top_windows(app):
                if window.getState().contains(pyatspi.STATE_SHOWING) and window.name == title:
                    return window
            return None

        def open_and_close(title, shot):
            box = wait_for(f"{title} box", lambda: box_titled(title))
            time.sleep(0.5)
            shoot(shot)
            press(wait_for(f"OK button of the {title} box", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")))
            deadline = time.monotonic() + 10
            while box_titled(title) is not None:
                if time.monotonic() > deadline:
                    fail(f"the {title} box did not close")
                time.sleep(0.1)
            step(f"the {title} box opened and closed")

        author = wait_for("About the Author command", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "About the Author", showing=False))
        press(author, answered=False)
        open_and_close("About The Author", "box")

        # The longest box of a game's start, with the nickname in it, for the pictures.
        if os.environ.get("SMOKE_SHOT"):
            friend = wait_for("phone-a-friend marker", lambda: next(
                (node for node in descendants(frame) if node.name == "Phone a friend"), None))
            press(friend)
            open_and_close("Phone A Friend", "friend")

        exit_game(frame, game)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    return 0


def exit_game(frame, game):
    """Chooses Exit in the game window, which must end the program with status 0."""
    press(wait_for("Exit command", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "Exit", showing=False)),
          answered=False)
    try:
        status = game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fail("Exit did not end the program")
    if status != 0:
        fail(f"the program ended with status {status}")
    step("Exit ended the program with status 0")


if __name__ == "__main__":
    sys.exit(main())
