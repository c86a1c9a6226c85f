// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace yamanero {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Information };
enum class Answer { Ok, Yes, No };

/// The one line break of the game's messages: a single carriage return.
inline constexpr char kLineBreak = '\r';

/// Whatever shows the game's messages to the player, each in a modal box: the box waits for a
/// button and tells which one was pressed; a Yes/No box closed any other way (Escape, the close
/// button) answers No.
class Messenger {
public:
    virtual ~Messenger() = default;

    /// Shows text (lines broken by kLineBreak) as plain text. An empty title means "no title of
    /// its own": the application's default title shows.
    virtual Answer ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
};

} // namespace yamanero
