// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QInputDialog>
#include <QString>

namespace yamanero::bench {

/// The floors' nickname dialog: an input dialog with a prompt as long as the game's. True when a
/// name was given, which goes to *given when asked for.
inline bool AskName(const QString& title, QString* given = nullptr)
{
    bool ok = false;
    const QString name = QInputDialog::getText(
        nullptr, title,
        QStringLiteral("A bare Qt program of the same shape as the game asks for a name in a dialog of "
                       "the same size, then \nshows one picture in a window of "
                       "642 x 449 pixels and waits there.\n\n"
                       "Enter your nickname: "),
        QLineEdit::Normal, QString(), &ok);
    if (given)
        *given = name;
    return ok && !name.isEmpty();
}

} // namespace yamanero::bench
