// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameicon.h"

namespace yamanero {

QIcon GameIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icons/yamanero-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace yamanero
