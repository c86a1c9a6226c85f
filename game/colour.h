// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace yamanero {

/// The five colours of the game, held as 0x00BBGGRR (red in the lowest byte).
enum class Colour : std::uint32_t {
    Navy = 0x00400000,
    Red = 0x000000FF,
    Orange = 0x000080FF,
    Yellow = 0x0000FFFF,
    White = 0x00FFFFFF,
};

inline constexpr int RedOf(Colour c)
{
    return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF);
}
inline constexpr int GreenOf(Colour c)
{
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFF);
}
inline constexpr int BlueOf(Colour c)
{
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFF);
}

} // namespace yamanero
