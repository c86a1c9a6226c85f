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
    /// The question texts, by level and question number.
    std::array<std::array<std::string, kTableNumbers>, kTableLevels> strQuestions{};
    /// The three wrong answers of each question, by level, question number and slot.
    std::array<std::array<std::array<std::string, kWrongSlots>, kTableNumbers>, kTableLevels> strWrongAnswers{};
    /// The right answer of each question, by level and question number.
    std::array<std::array<std::string, kTableNumbers>, kTableLevels> strRightAnswers{};
    /// While climbing, the next rung to light; while running down, the rung lit last.
    std::int16_t intSweepRung = 0;
    /// The intro sweep is on its way up the ladder (false: on its way back down).
    bool blnClimbing = false;
    /// The right answer of the question on screen, exactly as stored; the verdict compares with it.
    std::string strRightAnswer;
    /// The level of the question on screen, 0..14: the right answers so far in this game.
    std::int16_t intLevel = 0;
    /// The number of the question on screen within its level, 0..9.
    std::int16_t intQuestionNo = 0;
    /// The running total: the value of the last rung answered right, or 0.
    double dblTotalWin = 0;
    /// Which friend answers the phone in this game, 1..3: the more doubtful, the lower the total
    /// above which they guess wrong.
    std::int16_t intFriend = 0;
    /// The letter (A..D) of the choice that holds the right answer.
    std::string strRightLetter;
    /// The letters of the three choices that hold the wrong answers, in label order, in slots
    /// 0..2. The record has always had four slots for them: slot 3 is never written and stays
    /// empty.
    std::array<std::string, 4> strWrongLetters{};
    /// A question is on screen and waits for its answer (false during the sweep and between games).
    bool blnPlaying = false;
    /// The choice the mouse last went down on, 0..3.
    std::int16_t intChoice = 0;
    /// The rung (0..10) at which the cash-out check is offered in this game.
    std::int16_t intCheckRung = 0;
    /// The check has been offered in this game.
    bool blnCheckOffered = false;
};

} // namespace yamanero
