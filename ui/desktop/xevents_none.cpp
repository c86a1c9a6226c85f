// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A platform without X (Windows): no X server frames the game's windows, and the toolkit knows
// their frames as soon as they are shown.

#include "xevents.h"

namespace yamanero::x {

bool OnX()
{
    return false;
}

News Read(const QByteArray&, const void*, WId)
{
    return {};
}

std::uint32_t Mark()
{
    return 0;
}

} // namespace yamanero::x
