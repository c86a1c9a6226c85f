// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace yamanero {

/// The call-in number printed on the advertisement strip. The bank's call-in question takes its
/// answer from here as well, so the two can never disagree.
inline constexpr std::string_view kCallInNumber = "1-900-7-264-385";

/// kCallInNumber without its hyphens: the eleven digits a contestant would dial.
inline constexpr std::array<char, 11> CallInDigits()
{
    std::array<char, 11> digits{};
    std::size_t n = 0;
    for (char c : kCallInNumber) {
        if (c != '-')
            digits[n++] = c;
    }
    return digits;
}

} // namespace yamanero
