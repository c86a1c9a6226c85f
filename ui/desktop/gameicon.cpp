// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameicon.h"

#include <QCoreApplication>

namespace yamanero {

namespace {

QIcon& SharedIcon()
{
    static QIcon icon;
    return icon;
}

} // namespace

QIcon GameIcon()
{
    // Adding a file decodes it at once, and every window sends each size to the X server as it is
    // created: the sizes are decoded once and shared, and let go with the application. Title bars,
    // task bars and switchers ask for 16 to 128 pixels; the 256-pixel picture is only installed
    // into the icon theme, for menus and software centres.
    QIcon& icon = SharedIcon();
    if (icon.isNull()) {
        for (int size : {16, 24, 32, 48, 64, 128})
            icon.addFile(QStringLiteral(":/assets/icons/yamanero-%1.png").arg(size), QSize(size, size));
        qAddPostRoutine([] { SharedIcon() = QIcon(); });
    }
    return icon;
}

} // namespace yamanero
