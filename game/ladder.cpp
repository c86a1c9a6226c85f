// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladder.h"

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
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(amount));
    return buffer;
}

} // namespace yamanero
