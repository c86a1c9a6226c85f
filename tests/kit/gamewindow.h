// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogpresenter.h"
#include "fakepresenter.h"
#include "form1.h"
#include "game.h"
#include "handclock.h"
#include "modalanswerer.h"
#include "scriptedrandom.h"
#include "timebounds.h"
#include "timerclock.h"
#include "windowassembly.h"
#include "windowdriver.h"

#include <QTest>

#include <string>
#include <utility>

namespace yamanero::test {

/// Chance that answers 0 past its script: every question the first of its level, the right answer
/// on A.
inline ScriptedRandom ZeroPastTheScript()
{
    ScriptedRandom random;
    random.SetFallback(0.0);
    return random;
}

/// A real game window for a test, put together by the program's own assembly on the boxes and the
/// clock the test picks, which must outlive it: the chance (unless given, one that answers 0 past
/// its script), the window, its game with the nickname, loaded, and the player's mouse on the
/// window.
class AssembledWindow {
public:
    /// nickname must outlive the window, as the one nickname of a run does.
    AssembledWindow(BoxPresenter& boxes, Clock& clock, const std::string& nickname,
                    ScriptedRandom chance = ZeroPastTheScript())
        : random(std::move(chance))
        , assembly(boxes, clock)
        , game(assembly.Load(random, nickname))
        , form(assembly.Window())
        , player(form, clock)
    {
    }
    AssembledWindow(BoxPresenter& boxes, Clock& clock, const std::string&& nickname,
                    ScriptedRandom chance = ZeroPastTheScript())
        = delete;

    /// Shows the window, waits until it is on the screen and runs its sweep by the clock's hand up
    /// to the first question; false if either does not come.
    bool ShowAtFirstQuestion(HandClock& clock)
    {
        form.show();
        return QTest::qWaitForWindowExposed(&form, test::Bound()) && clock.Tick(30) == 30 && game.State().blnPlaying;
    }

    ScriptedRandom random;
    WindowAssembly assembly;
    Game& game;
    Form1& form;
    WindowDriver player;
};

/// The boxes planned by the test and the clock in its hand, before the window that uses them.
struct PlannedParts {
    explicit PlannedParts(FakePresenter::LookReader look)
        : boxes(std::move(look))
    {
    }
    FakePresenter boxes;
    HandClock clock;
};

/// One real game window for a window test, built in its init() and dropped in its cleanup(), on
/// boxes planned by the test and a clock in its hand. The boxes go after the window, so a box the
/// test did not plan fails that test.
class PlannedWindow : public PlannedParts, public AssembledWindow {
public:
    explicit PlannedWindow(const std::string& nickname)
        : PlannedParts([this] { return player.LookNow(); })
        , AssembledWindow(boxes, clock, nickname)
    {
    }
    PlannedWindow(const std::string&& nickname) = delete;

    /// The sweep's ticks, up to the first question.
    void FinishSweep() { clock.Tick(30); }
};

/// The real boxes, read and answered by the answerer, and the clock of the test's choice, before
/// the window that uses them.
template <typename ClockKind>
struct RealBoxParts {
    template <typename... ClockArgs>
    explicit RealBoxParts(ClockArgs... clockArgs)
        : clock(clockArgs...)
    {
    }
    ModalAnswerer answerer;
    DialogPresenter boxes;
    ClockKind clock;
};

/// The same window on the real boxes, for the tests that need a box's own event loop (a tick or a
/// press that comes while a box is up, the keys of the box): the answerer reads and answers the
/// real boxes. It goes after the window, so a box the test did not plan fails that test. The clock
/// is the real one (GameWindow), at Timer1's interval unless the test picks a shorter one, or the
/// test's hand (HandTimedWindow).
template <typename ClockKind>
class RealBoxesWindow : public RealBoxParts<ClockKind>, public AssembledWindow {
public:
    template <typename... ClockArgs>
    explicit RealBoxesWindow(const std::string& nickname, ClockArgs... clockArgs)
        : RealBoxParts<ClockKind>(clockArgs...)
        , AssembledWindow(this->boxes, this->clock, nickname)
    {
    }
    template <typename... ClockArgs>
    RealBoxesWindow(const std::string&& nickname, ClockArgs... clockArgs) = delete;
};

using GameWindow = RealBoxesWindow<TimerClock>;
using HandTimedWindow = RealBoxesWindow<HandClock>;

} // namespace yamanero::test
