// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace yamanero {

/// What the question label shows between games.
std::string WelcomeText();

/// What the four choices show between games: the letter and a dot.
inline constexpr std::array<const char*, 4> kBareChoiceCaptions{"A.", "B.", "C.", "D."};

} // namespace yamanero
