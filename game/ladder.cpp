// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladder.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace yamanero {

double ValueOfText(std::string_view valueText)
{
    // Value texts are plain digits; anything else reads as far as the digits go.
    double value = 0;
    for (char c : valueText) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string MoneyText(double amount)
{
    std::array<char, 32> buffer{};
    // printf's own rounding to a whole number. It is also the game's call that _FORTIFY_SOURCE
    // checks (__snprintf_chk), which the hardening autopkgtest looks for in the program.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    std::snprintf(buffer.data(), buffer.size(), "%.0f", std::round(amount));
    return buffer.data();
}

} // namespace yamanero
