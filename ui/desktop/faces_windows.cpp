// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the window was laid out in Microsoft Sans Serif and Times New Roman, which every
// Windows 10 and 11 has. The older MS Sans Serif beside it is a bitmap face, drawn only at its own
// few sizes (11, 13, 16, 19, 24 and 32 pixels), so it cannot give the window's 18-pixel lettering,
// and the DirectWrite engine Qt draws with on Windows draws no bitmap face at all; Microsoft Sans
// Serif is its outline twin, of the same widths at those sizes, at every size. Where neither is
// installed (Wine has none of them), the Liberation faces the program carries in its fonts folder
// stand in.

#include "faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace yamanero {

QStringList SansFamilies()
{
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")};
}

QStringList SerifFamilies()
{
    return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
}

void ProvideFaces()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace yamanero
