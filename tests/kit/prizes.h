// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace yamanero::test {

/// What each rung is worth, as the rules list the ladder: the top rung (index 0) first, written
/// as the total shows it once that rung is won. Written down here rather than taken from the game.
inline constexpr std::array<const char*, 15> kRungValues{
    "2000000", "1000000", "500000", "300000", "200000", "100000", "50000", "40000",
    "30000",   "20000",   "10000",  "5000",   "3000",   "2000",   "1000",
};

/// The rung that shows a level: rung index 14 - level.
inline constexpr int RungShowing(int level)
{
    return 14 - level;
}

/// A money text read back as its number: plain digits.
inline double ValueOf(const std::string& money)
{
    return money.empty() ? 0 : std::stod(money);
}

} // namespace yamanero::test
