// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messenger.h"

#include <optional>
#include <string>

class QWidget;

namespace yamanero {

/// A box's first button, the one the window's boxes make their default: Yes, or OK.
constexpr Answer FirstButton(Buttons buttons)
{
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

/// One message box as the window asks for it: the game's text (lines broken by kLineBreak), its
/// buttons, icon and title, the window it is modal to, and its default button.
struct BoxRequest {
    QWidget* behind = nullptr;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    /// Empty for a box with no title of its own: the application's default title shows.
    std::string title;
    /// The button that has the focus as the box opens and that Enter presses; none, or one the box
    /// does not have: its first button.
    std::optional<Answer> defaultButton;
};

/// Whatever shows the window's message boxes: it opens the box, waits for a button and tells
/// which one was pressed. A Yes/No box closed any other way (Escape, the close button) answers No.
class BoxPresenter {
public:
    virtual ~BoxPresenter() = default;
    virtual Answer Present(const BoxRequest& box) = 0;
};

} // namespace yamanero
