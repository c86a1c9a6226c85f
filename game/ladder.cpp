// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladder.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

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
    // Whole, as printf's "%.0f" writes it: room for every digit of the largest double and its sign.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> buffer{};
    const std::to_chars_result written
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::round(amount), std::chars_format::fixed, 0);
    return {buffer.data(), written.ptr};
}

} // namespace yamanero
