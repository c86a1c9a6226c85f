// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacefont.h"

#include <QApplication>
#include <QFontInfo>

namespace yamanero {

QFont InterfaceFont(const QFont& desktopFont)
{
    if (!QFontInfo(desktopFont).fixedPitch())
        return desktopFont;
    // Same size, weight and style; only the face changes.
    QFont sans = desktopFont;
    sans.setFamilies({QStringLiteral("Liberation Sans")});
    sans.setStyleHint(QFont::SansSerif);
    return sans;
}

void UseInterfaceFont()
{
    const QFont desktopFont = QApplication::font();
    const QFont chosen = InterfaceFont(desktopFont);
    if (chosen != desktopFont)
        QApplication::setFont(chosen);
}

} // namespace yamanero
