// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogpresenter.h"
#include "fakepresenter.h"
#include "form1.h"
#include "game.h"
#include "handticks.h"
#include "modalanswerer.h"
#include "scriptedrandom.h"
#include "timerticks.h"
#include "windowdriver.h"

#include <string>

namespace yamanero::test {

/// Chance that answers 0 past its script: every question the first of its level, the right answer
/// on A.
inline ScriptedRandom ZeroPastTheScript()
{
    ScriptedRandom random;
    random.SetFallback(0.0);
    return random;
}

/// One real game window for a window test, built in its init() and dropped in its cleanup(), put
/// together as the program puts it together, with boxes planned by the test and ticks given by
/// hand: chance that answers 0 past its script, the planned boxes, the hand's ticks, the window,
/// its game with the nickname, and the player's mouse on the window. The boxes go after the
/// window, so a box the test did not plan fails that test.
class PlannedWindow {
public:
    /// nickname must outlive the window, as the one nickname of a run does.
    explicit PlannedWindow(const std::string& nickname)
        : form(boxes, ticks)
        , game(form, random, nickname)
        , player(form)
    {
        form.Load(game);
    }
    PlannedWindow(const std::string&& nickname) = delete;

    /// The sweep's ticks, up to the first question.
    void FinishSweep() { ticks.Tick(30); }

    ScriptedRandom random = ZeroPastTheScript();
    FakePresenter boxes{[this] { return player.LookNow(); }};
    HandTicks ticks;
    Form1 form;
    Game game;
    WindowDriver player;
};

/// The same window on the real boxes and the real timer, for the tests that need a box's own event
/// loop (a tick or a press that comes while a box is up, the keys of the box): the answerer reads
/// and answers the real boxes. It goes after the window, so a box the test did not plan fails that
/// test.
class GameWindow {
public:
    /// nickname must outlive the window, as the one nickname of a run does.
    explicit GameWindow(const std::string& nickname)
        : form(boxes, ticks)
        , game(form, random, nickname)
        , player(form)
    {
        form.Load(game);
    }
    GameWindow(const std::string&& nickname) = delete;

    ScriptedRandom random = ZeroPastTheScript();
    ModalAnswerer answerer;
    DialogPresenter boxes;
    TimerTicks ticks;
    Form1 form;
    Game game;
    WindowDriver player;
};

} // namespace yamanero::test
