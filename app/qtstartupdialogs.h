// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startupdialogs.h"

namespace yamanero {

/// Start-up's dialogs as the window's real Qt dialogs, with no parent window.
class QtStartupDialogs : public StartupDialogs {
public:
    std::string InputBox(const std::string& prompt, const std::string& title) override;
    Answer ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
};

} // namespace yamanero
