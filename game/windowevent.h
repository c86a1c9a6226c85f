// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace yamanero {

class Game;

/// The events of the game window that reach the game, as its controls report them. Presses and
/// clicks carry the index of the choice or marker.
enum class WindowEvent {
    Load,
    Tick,
    ChoicePressed,
    ChoiceClicked,
    MarkerClicked,
    Exit,
    Acknowledgment,
    AboutTheAuthor,
};

/// Hands one event of the window to the game's handler for it: the one table of who handles what,
/// for the window and for anything that plays the game without one.
void Deliver(Game& game, WindowEvent event, int index = -1);

} // namespace yamanero
