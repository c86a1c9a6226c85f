// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openinglook.h"

namespace yamanero::test::texts {

// Spells out the welcome text and compares a window's look and game state with those of a freshly
// opened game. Each mismatch adds one short description, in a fixed order, and the checks go on
// after the first, so a single failure shows everything that differs. The state is read only after
// the look, and neither is changed.
std::string Welcome()
{
    // The parentheses matter: with braces, std::string would take n and the space as two
    // characters instead of a count and a fill.
    const auto spaces = [](std::size_t n) { return std::string(n, ' '); };
    // In this order: one space; "Welcome to 'Yamanero'!"; four spaces; a hyphen; 85 spaces; the
    // host's name; 44 spaces; "Game Master".
    return spaces(1) + "Welcome to 'Yamanero'!" + spaces(4) + "-" + spaces(85) + "Rovelio Vantosa" + spaces(44)
        + "Game Master";
}

} // namespace yamanero::test::texts

namespace yamanero::test {

std::vector<std::string> DifferencesFromOpening(const Look& look, const GameState& state)
{
    std::vector<std::string> differences;
    if (look.questionText != texts::Welcome())
        differences.push_back("question \"" + look.questionText + "\"");
    for (int i = 0; i < 4; ++i) {
        // For i = 2 the letter is "C", so the bare choice must read "C." with nothing after the
        // full stop.
        const std::string letter(1, static_cast<char>('A' + i));
        if (look.choiceText[i] != letter + ".")
            differences.push_back("choice " + letter + " \"" + look.choiceText[i] + "\"");
        if (!look.choiceVisible[i])
            differences.push_back("choice " + letter + " hidden");
        if (look.choiceColour[i] != Colour::Orange)
            differences.push_back("choice " + letter + " not orange");
    }
    for (int i = 0; i < 3; ++i) {
        if (!look.crossText[i].empty())
            differences.push_back("marker " + std::to_string(i) + " \"" + look.crossText[i] + "\"");
    }
    if (look.totalText != "0")
        differences.push_back("total \"" + look.totalText + "\"");
    for (int rung = 0; rung < kRungCount; ++rung) {
        // Reported by rung index, so "rung 0" is the top of the ladder.
        if (look.levelBackColour[rung] != Colour::Navy)
            differences.push_back("rung " + std::to_string(rung) + " not navy");
    }
    if (!look.timerEnabled)
        differences.push_back("timer off");
    if (state.blnPlaying)
        differences.push_back("blnPlaying");
    if (state.blnCheckOffered)
        differences.push_back("blnCheckOffered");
    if (state.intLevel != 0)
        differences.push_back("intLevel " + std::to_string(state.intLevel));
    if (state.dblTotalWin != 0)
        differences.push_back("dblTotalWin not 0");
    return differences;
}

} // namespace yamanero::test
