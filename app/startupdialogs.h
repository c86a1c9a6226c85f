// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messenger.h"

#include <string>

namespace yamanero {

/// The dialogs of start-up, before any window exists.
class StartupDialogs : public Messenger {
public:
    /// A modal text-input dialog with OK and Cancel and no default text; returns what was typed,
    /// or the empty text on Cancel.
    virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;
};

} // namespace yamanero
