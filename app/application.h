// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QApplication;

namespace yamanero {

class Clock;
class Random;

/// The contestant's nickname as typed at start-up, kept for the whole run.
// Not const: start-up writes it once, and every game of the run reads it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
extern std::string strNickname;

/// Names the application the way the desktop knows it.
void SetUpApplication(QApplication& app);

/// Start-up and the game: asks for the nickname, then runs the game window until it closes, with
/// the run's chance and on its clock (the program's is Timer1, a TimerClock at 150 ms). Returns the
/// program's exit status.
int RunGame(QApplication& app, Random& random, Clock& clock);

} // namespace yamanero
