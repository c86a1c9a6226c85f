// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeview.h"
#include "gamestate.h"

#include <string>
#include <vector>

/// What the question label shows between games, written out from the game's rules rather than
/// taken from the game.
namespace yamanero::test::texts {

std::string Welcome();

} // namespace yamanero::test::texts

namespace yamanero::test {

/// What differs from the look a new game opens with, before its sweep has lit a rung: the welcome
/// text, the four bare choices shown in orange, no marker, a total of 0, every rung navy, the timer
/// on, and a game state that is a new game's. Empty when the window shows exactly that.
std::vector<std::string> DifferencesFromOpening(const Look& look, const GameState& state);

} // namespace yamanero::test
