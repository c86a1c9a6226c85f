// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <QColor>

namespace yamanero {

/// One of the game's colours as Qt paints it.
inline QColor ToQColor(Colour colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

} // namespace yamanero
