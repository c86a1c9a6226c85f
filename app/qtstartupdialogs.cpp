// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtstartupdialogs.h"

#include "inputdialog.h"
#include "messagedialog.h"

namespace yamanero {

// Passes start-up's prompt and refusal message to the Qt dialogs, so Module1Main can run against
// the StartupDialogs interface alone.
std::string QtStartupDialogs::InputBox(const std::string& prompt, const std::string& title)
{
    return ShowInputDialog(prompt, title);
}

Answer QtStartupDialogs::ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    // The parent is null because the game window is not shown until a nickname is accepted.
    return MessageDialog::Show({nullptr, text, buttons, icon, title, FirstButton(buttons)});
}

} // namespace yamanero
