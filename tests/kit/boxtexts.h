// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace yamanero::test {

/// The line break of the game's messages: a single carriage return.
inline constexpr char kCarriageReturn = '\r';

/// A message's lines, split at its carriage returns.
inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == kCarriageReturn)
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

/// Lines joined the way the game's messages join them.
inline std::string JoinLines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (&line != lines.begin())
            text += kCarriageReturn;
        text += line;
    }
    return text;
}

} // namespace yamanero::test

/// The texts of the game's boxes as the contestant is meant to read them, written down here
/// rather than taken from the game, so that a test comparing with them can fail. What the game
/// fills in (amounts, captions, shares) comes as arguments.
namespace yamanero::test::texts {

std::string FinalAnswer();
/// The right-answer box once the total shows total: "Tama!", with the guarantee at 10000 and 100000.
std::string RightAnswer(const std::string& total);
std::string Jackpot();
/// After a wrong answer with P10,000 or more won: the right choice's caption and what is taken home.
std::string WrongWithPrize(const std::string& rightCaption, const std::string& takeHome);
/// After a wrong answer below P10,000.
std::string WrongWithNothing(const std::string& rightCaption);
std::string CheckOffer(const std::string& amount);
std::string CheckTaken(const std::string& amount);
std::string LifelineUsed();
std::string FiftyFifty();
/// The audience's seven lines for the shares of A to D.
std::string AudiencePoll(int a, int b, int c, int d);
/// The friend's call: the nickname n, the current rung's value, the piece naming the next rung
/// (" papunta sa P..." or nothing on the last question), the question and the four captions as
/// shown, the friend's letter and how sure, in percent.
std::string PhoneCall(const std::string& n, const std::string& current, const std::string& nextPiece,
                      const std::string& question, const std::array<std::string, 4>& captions,
                      const std::string& letter, const std::string& sure);
std::string Acknowledgment();
std::string AboutTheAuthor();

} // namespace yamanero::test::texts
