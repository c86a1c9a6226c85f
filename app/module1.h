// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace yamanero {

class StartupDialogs;

/// True when a nickname may play: at least one character other than a space.
bool IsNicknameAccepted(const std::string& nickname);

/// Start-up: asks once for the nickname and keeps it, untrimmed, in strNickname. Returns true
/// when the game window should open; otherwise the contestant has been refused and the program
/// ends.
bool Module1Main(StartupDialogs& dialogs, std::string& strNickname);

} // namespace yamanero
