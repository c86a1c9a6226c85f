// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module1.h"

#include "startupdialogs.h"

namespace yamanero {

std::string NicknamePrompt()
{
    const std::string cr(1, kLineBreak);
    return "This is a registration requirement for all contestants. Incomplete name entry means disqualification " + cr
        + "from playing the game and will automatically terminate the program." + cr + cr + "Enter your nickname: ";
}

bool IsNicknameAccepted(const std::string& nickname)
{
    // Only the space character counts as blank; a tab or any other character is a name.
    return nickname.find_first_not_of(' ') != std::string::npos;
}

bool Module1Main(StartupDialogs& dialogs, std::string& strNickname)
{
    strNickname = dialogs.InputBox(NicknamePrompt(), "Yamanero");
    if (IsNicknameAccepted(strNickname))
        return true;
    dialogs.ShowMessage("Sorry, You are disqualified from playing the game.", Buttons::Ok, Icon::None, "");
    return false;
}

} // namespace yamanero
