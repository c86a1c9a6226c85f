// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <array>
#include <string>
#include <string_view>

namespace yamanero {

/// One rung of the prize ladder: what it shows, the amount it is worth and its text colour.
struct Rung {
    std::string_view caption;
    std::string_view valueText; ///< plain digits, kept in the rung label's tag
    Colour textColour;
};

inline constexpr int kRungCount = 15;

/// The ladder from the top rung (index 0, the jackpot) to the bottom rung (index 14, question 1).
inline constexpr std::array<Rung, kRungCount> kLadder{{
    {"15   P2 MILLION", "2000000", Colour::White},
    {"14   P1 MILLION  ", "1000000", Colour::Orange},
    {"13   P500,000", "500000", Colour::Orange},
    {"12   P300,000", "300000", Colour::Orange},
    {"11   P200,000", "200000", Colour::Orange},
    {"10   P100,000", "100000", Colour::White},
    {"  9   P50,000", "50000", Colour::Orange},
    {"  8   P40,000", "40000", Colour::Orange},
    {"  7   P30,000", "30000", Colour::Orange},
    {"  6   P20,000", "20000", Colour::Orange},
    {"  5   P10,000", "10000", Colour::White},
    {"  4   P5,000", "5000", Colour::Orange},
    {"  3   P3,000", "3000", Colour::Orange},
    {"  2   P2,000", "2000", Colour::Orange},
    {"  1   P1,000", "1000", Colour::Orange},
}};

/// The rung that shows a level: level 0 is the bottom rung.
inline constexpr int RungOfLevel(int level)
{
    return kRungCount - 1 - level;
}

/// The number a rung's value text spells ("10000" gives 10000).
double ValueOfText(std::string_view valueText);

/// A total written the way the game writes money: plain digits, no separators, no decimals.
std::string MoneyText(double amount);

} // namespace yamanero
