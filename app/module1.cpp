// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module1.h"

#include "startupdialogs.h"
#include "texts.h"

namespace yamanero {

bool IsNicknameAccepted(const std::string& nickname)
{
    // Only the space character counts as blank; a tab or any other character is a name.
    return nickname.find_first_not_of(' ') != std::string::npos;
}

bool Module1Main(StartupDialogs& dialogs, std::string& strNickname)
{
    strNickname = dialogs.InputBox(NicknamePrompt(), kTitle);
    if (IsNicknameAccepted(strNickname))
        return true;
    dialogs.ShowMessage(kDisqualifiedText, Buttons::Ok, Icon::None, "");
    return false;
}

} // namespace yamanero
