// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"
#include "game.h"

#include <optional>
#include <string>

namespace yamanero {

class BoxPresenter;
class Clock;
class Random;

/// The game window put together the one way the program does it: Form1 on the boxes and the
/// clock it is given, then the Game on it with the run's chance and nickname, then the load event,
/// which sets up the first game and starts the clock. The composer owns the boxes and the clock
/// and keeps them past the assembly, so they outlive the window that uses them; the game goes
/// before the window.
class WindowAssembly {
public:
    WindowAssembly(BoxPresenter& boxes, Clock& clock);

    /// Builds the window, hidden, with no game and its clock stopped, unless it is built already.
    /// Start-up has it done while the nickname dialog waits.
    Form1& Build();
    /// Once: builds the window if it is not built yet, then its game, then raises the load event.
    /// random and nickname must outlive the assembly, as the run's chance and its one nickname do.
    Game& Load(Random& random, const std::string& nickname);
    Game& Load(Random& random, const std::string&& nickname) = delete;

    bool Built() const { return form_.has_value(); }
    /// The window, once built.
    Form1& Window() { return *form_; }
    /// Its game, once loaded.
    Game& TheGame() { return *game_; }

private:
    BoxPresenter& boxes_;
    Clock& clock_;
    std::optional<Form1> form_;
    std::optional<Game> game_; ///< after the window, so that it goes first
};

} // namespace yamanero
