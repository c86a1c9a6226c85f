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

std::optional<std::uint32_t> InputTime(const QByteArray&, const void*)
{
    return std::nullopt;
}

void GiveKeyboard(const QWindow*, std::uint32_t)
{
}

} // namespace yamanero::x
