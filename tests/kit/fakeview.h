// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameview.h"
#include "ladder.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace yamanero {

/// Colours print by name in test failures.
inline void PrintTo(Colour colour, std::ostream* os)
{
    switch (colour) {
    case Colour::Navy:
        *os << "navy";
        return;
    case Colour::Red:
        *os << "red";
        return;
    case Colour::Orange:
        *os << "orange";
        return;
    case Colour::Yellow:
        *os << "yellow";
        return;
    case Colour::White:
        *os << "white";
        return;
    }
    *os << "colour " << static_cast<unsigned>(colour);
}

} // namespace yamanero

namespace yamanero::test {

/// Everything the window shows, taken at one moment.
struct Look {
    std::string questionText;
    std::array<std::string, 4> choiceText;
    std::array<std::string, 4> choiceTag;
    std::array<Colour, 4> choiceColour;
    std::array<bool, 4> choiceVisible;
    std::array<std::string, 3> crossText;
    std::array<Colour, kRungCount> levelBackColour;
    std::string totalText;
    bool timerEnabled;
    int closeCount;

    bool operator==(const Look&) const = default;
};

/// One message box as the game asked for it.
struct AskedBox {
    std::string text;
    Buttons buttons;
    Icon icon;
    std::string title;
    /// What the window looked like while the box was up (for "already on screen" checks).
    Look look;
    /// The button the box was answered with.
    Answer answer = Answer::Ok;
    /// The button with the focus that Enter presses, where the box is the window's; the game alone
    /// asks for none, so a box the fake view records has none.
    std::optional<Answer> defaultButton;
};

/// The window as plain data: it keeps whatever the game writes, records every message box and
/// answers them from a queue the test fills before the action.
class FakeView : public GameView {
public:
    FakeView();

    // GameView
    void SetQuestionText(const std::string& text) override { questionText = text; }
    std::string ChoiceText(int i) const override { return choiceText.at(i); }
    void SetChoiceText(int i, const std::string& text) override { choiceText.at(i) = text; }
    std::string ChoiceTag(int i) const override { return choiceTag.at(i); }
    void SetChoiceTag(int i, const std::string& tag) override { choiceTag.at(i) = tag; }
    void SetChoiceColour(int i, Colour colour) override { choiceColour.at(i) = colour; }
    void SetChoiceVisible(int i, bool visible) override { choiceVisible.at(i) = visible; }
    std::string CrossText(int i) const override { return crossText.at(i); }
    void SetCrossText(int i, const std::string& text) override { crossText.at(i) = text; }
    void SetLevelBackColour(int rung, Colour colour) override { levelBackColour.at(rung) = colour; }
    std::string LevelTag(int rung) const override { return std::string(kLadder.at(rung).valueText); }
    void SetTotalText(const std::string& text) override { totalText = text; }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    Answer ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    void CloseWindow() override { ++closeCount; }

    /// The answers the next boxes get, in order. An OK box needs none; a Yes/No box with no
    /// queued answer fails the test.
    void QueueAnswers(std::initializer_list<Answer> answers);
    /// Let this pick the answer of every Yes/No box the queue does not cover (for storms that
    /// answer at random). It sees the box as shown.
    void SetAnswerer(std::function<Answer(const AskedBox&)> answerer) { answerer_ = std::move(answerer); }

    /// Red rungs, top to bottom.
    std::vector<int> RedRungs() const;

    std::string questionText;
    std::array<std::string, 4> choiceText{"A.", "B.", "C.", "D."};
    std::array<std::string, 4> choiceTag{};
    std::array<Colour, 4> choiceColour{Colour::Orange, Colour::Orange, Colour::Orange, Colour::Orange};
    std::array<bool, 4> choiceVisible{true, true, true, true};
    std::array<std::string, 3> crossText{};
    std::array<Colour, kRungCount> levelBackColour{};
    std::string totalText = "0";
    bool timerEnabled = true;
    int closeCount = 0;
    std::vector<AskedBox> boxes;

private:
    Answer Pick(const AskedBox& box);

    std::deque<Answer> answers_;
    std::function<Answer(const AskedBox&)> answerer_;
};

/// Everything the window shows right now.
Look LookOf(const FakeView& view);

inline void PrintTo(const Look& look, std::ostream* os)
{
    *os << "question \"" << look.questionText << "\", total \"" << look.totalText << "\", timer "
        << (look.timerEnabled ? "on" : "off") << ", closed " << look.closeCount << " time(s), choices";
    for (int i = 0; i < 4; ++i) {
        *os << " [\"" << look.choiceText[i] << "\" tag \"" << look.choiceTag[i] << "\" ";
        PrintTo(look.choiceColour[i], os);
        *os << (look.choiceVisible[i] ? "" : " hidden") << "]";
    }
    *os << ", markers";
    for (const std::string& cross : look.crossText)
        *os << " \"" << cross << "\"";
    *os << ", red rungs";
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (look.levelBackColour[rung] == Colour::Red)
            *os << " " << rung;
    }
}

} // namespace yamanero::test
