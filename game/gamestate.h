// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace yamanero {

inline constexpr int kTableLevels = 16; // levels 0..15 (15 is never filled)
inline constexpr int kTableNumbers = 51; // numbers 0..50 (only 0..9 are filled)
inline constexpr int kWrongSlots = 3;

/// The state of the game in progress, owned by the game window for its whole life. Every field
/// starts zero, empty or false; Initialize sets what a new game needs.
struct GameState {
    std::array<std::array<std::string, kTableNumbers>, kTableLevels> strQuestions{};
    std::array<std::array<std::array<std::string, kWrongSlots>, kTableNumbers>, kTableLevels> strWrongAnswers{};
    std::array<std::array<std::string, kTableNumbers>, kTableLevels> strRightAnswers{};
    /// While climbing, the next rung to light; while running down, the rung lit last.
    std::int16_t intSweepRung = 0;
    bool blnClimbing = false;
    std::string strRightAnswer;
    std::int16_t intLevel = 0;
    std::int16_t intQuestionNo = 0;
    double dblTotalWin = 0;
    std::int16_t intFriend = 0;
    std::string strRightLetter;
    std::array<std::string, 4> strWrongLetters{};
    bool blnPlaying = false;
    std::int16_t intChoice = 0;
    std::int16_t intCheckRung = 0;
    bool blnCheckOffered = false;
};

} // namespace yamanero
