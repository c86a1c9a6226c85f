// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"
#include "modalanswerer.h"
#include "scriptedrandom.h"
#include "windowdriver.h"

#include <string>

namespace yamanero::test {

/// One real game window for a window test, built in its init() and dropped in its cleanup():
/// chance that answers 0 past its script (every question the first of its level, the right answer
/// on A), the answerer of its boxes, the window with the nickname, and the player's mouse on it.
/// The answerer goes after the window, so a box the test did not plan fails that test.
class GameWindow {
public:
    /// nickname must outlive the window, as the one nickname of a run does.
    explicit GameWindow(const std::string& nickname)
        : form(random, nickname)
        , player(form)
    {
    }
    GameWindow(const std::string&& nickname) = delete;

    ScriptedRandom random = ZeroPastTheScript();
    ModalAnswerer answerer;
    Form1 form;
    WindowDriver player;

private:
    static ScriptedRandom ZeroPastTheScript()
    {
        ScriptedRandom random;
        random.SetFallback(0.0);
        return random;
    }
};

} // namespace yamanero::test
