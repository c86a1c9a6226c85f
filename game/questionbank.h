// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace yamanero {

/// The language a question is put in. The names of people and places count for neither language;
/// any other English word in a Filipino question, a name such as "Miss Universe" included, makes
/// it mixed.
enum class Language {
    Filipino, ///< Filipino (Tagalog) alone
    Mixed, ///< Filipino with English words in it
    English, ///< English alone
};

/// One question of the built-in bank: the language of its question, the question, its right
/// answer and its three wrong answers in slot order, each text exactly as it is stored and shown
/// (spaces and letter case kept).
struct BankEntry {
    Language language;
    std::string_view question;
    std::string_view right;
    std::array<std::string_view, 3> wrong;
};

inline constexpr int kBankLevels = 15;
inline constexpr int kBankQuestionsPerLevel = 10;

/// The fifteen levels of ten questions, level by level, number by number.
using Bank = std::array<std::array<BankEntry, kBankQuestionsPerLevel>, kBankLevels>;

/// The game's own question bank.
const Bank& BuiltInBank();

} // namespace yamanero
