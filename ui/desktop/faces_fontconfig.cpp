// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop whose fonts fontconfig finds: the package depends on the Liberation fonts, so the
// game asks for them by name and fontconfig has them.

#include "faces.h"

namespace yamanero {

QStringList SansFamilies()
{
    return {QStringLiteral("Liberation Sans")};
}

QStringList SerifFamilies()
{
    return {QStringLiteral("Liberation Serif")};
}

void ProvideFaces()
{
}

} // namespace yamanero
