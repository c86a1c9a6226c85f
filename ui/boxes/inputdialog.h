// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace yamanero {

/// A modal text-input dialog with no parent window: the prompt (lines broken by the message line
/// break) as plain text, the title, OK and Cancel, and no default text. Returns what was typed,
/// or the empty text on Cancel.
std::string ShowInputDialog(const std::string& prompt, const std::string& title);

} // namespace yamanero
