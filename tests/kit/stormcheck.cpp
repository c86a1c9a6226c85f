// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stormcheck.h"

#include "openinglook.h"
#include "prizes.h"
#include "questionbank.h"

#include <algorithm>
#include <cctype>

namespace yamanero::test {

namespace {

/// A choice's answer in capitals: the C library's own upper-casing, which in the C locale turns a
/// to z into A to Z and leaves every other character as it is.
std::string Capitals(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

StormCheck::StormCheck(const std::string& nickname)
    : catalogue_(nickname)
{
}

// Clears what is counted per game. The tallies in seen_ are left alone, so they run on over all
// windows.
void StormCheck::NewWindow()
{
    lifelineRuns_ = {};
    checkOffers_ = 0;
    fiftyOnThisQuestion_ = false;
    closedBefore_ = false;
    ++games_;
}

// To be called before each action, since After() judges the action against what is stored here.
// The right answer is copied because the game may have moved on to another question by the time
// the boxes are checked.
void StormCheck::Before(const Look& look, const GameState& state, bool closed)
{
    before_ = look;
    scalarsBefore_ = ScalarsOf(state);
    rightBefore_ = state.strRightAnswer;
    closedBefore_ = closed;
}

// Returns the first broken rule as text, or an empty string when all hold. The boxes go first
// because CheckBoxes() updates the lifeline counts and the fifty-fifty flag that CheckOpenWindow()
// then compares the window with.
std::string StormCheck::After(const Look& look, const GameState& state, bool closed, const std::vector<AskedBox>& boxes)
{
    if (closedBefore_) {
        // The window was asked to close: whatever still reaches it changes nothing.
        if (!boxes.empty())
            return "a box after the window was asked to close: " + boxes.front().text;
        if (!(look == before_))
            return "the window changed after it was asked to close";
        if (ScalarsOf(state) != scalarsBefore_)
            return "the game changed after the window was asked to close";
        if (!closed)
            return "the game reopened";
        return {};
    }
    if (std::string broken = CheckBoxes(boxes, closed); !broken.empty())
        return broken;
    if (look.closeCount != (closed ? 1 : 0))
        return closed ? "the window was asked to close and did not, or more than once" : "the window closed by itself";
    if (closed)
        return {};
    return CheckOpenWindow(look, state);
}

std::string StormCheck::CheckBoxes(const std::vector<AskedBox>& boxes, bool closed)
{
    bool again = false;
    bool closes = false;
    for (const AskedBox& box : boxes) {
        // The answer to play again has to be the last box of an action, so any box after it is an
        // error, whichever way it was answered.
        if (again || closes)
            return "a box after the play-again answer: " + box.text;
        std::string why;
        const std::optional<BoxKind> kind = catalogue_.Identify(box, rightBefore_, &why);
        if (!kind)
            return "not a box of the game: " + why;
        // Both sides must agree: an OK box takes only Ok, and a Yes and No box anything but Ok.
        if ((box.buttons == Buttons::Ok) != (box.answer == Answer::Ok))
            return std::string("answered with a button it does not have: ") + NameOf(*kind);
        ++seen_[static_cast<int>(*kind)];
        // A negative index means the box belongs to no lifeline. Index 0 is fifty-fifty, which
        // also hides choices and so needs its own flag.
        if (const int lifeline = LifelineOf(*kind); lifeline >= 0) {
            if (++lifelineRuns_[lifeline] > 1)
                return std::string("a lifeline ran twice in one game: ") + NameOf(*kind);
            if (lifeline == 0)
                fiftyOnThisQuestion_ = true;
        }
        if (*kind == BoxKind::CheckOffer && ++checkOffers_ > 1)
            return "the check was offered twice in one game";
        // "Tama!" comes just before the next question goes up.
        if (*kind == BoxKind::RightAnswer)
            fiftyOnThisQuestion_ = false;
        if (AsksToPlayAgain(*kind))
            (box.answer == Answer::Yes ? again : closes) = true;
    }
    if (closes && !closed)
        return "No to play again left the window open";
    if (closed && !closes)
        return "the window was asked to close without a No to play again";
    // Yes starts another game in the same window, so the per-game counts restart here, before
    // CheckOpenWindow() expects that game's empty markers.
    if (again) {
        lifelineRuns_ = {};
        checkOffers_ = 0;
        fiftyOnThisQuestion_ = false;
        ++games_;
    }
    return {};
}

std::string StormCheck::CheckOpenWindow(const Look& look, const GameState& s) const
{
    for (int i = 0; i < 3; ++i) {
        if (look.crossText[i] != "" && look.crossText[i] != "X")
            return "marker " + std::to_string(i) + " shows \"" + look.crossText[i] + "\"";
        // Marker and count must agree both ways: X after a run, empty before one.
        if ((look.crossText[i] == "X") != (lifelineRuns_[i] > 0))
            return "marker " + std::to_string(i)
                + (lifelineRuns_[i] > 0 ? " is empty after its lifeline ran" : " is marked but its lifeline never ran");
    }

    std::vector<int> red;
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (look.levelBackColour[rung] == Colour::Red)
            red.push_back(rung);
        else if (look.levelBackColour[rung] != Colour::Navy)
            return "rung " + std::to_string(rung) + " is neither navy nor red";
    }
    // No red rung at all passes here, as during the sweep; once a question waits, the check
    // against its level demands exactly one.
    if (red.size() > 1)
        return "more than one rung is red";

    const std::string& total = look.totalText;
    const bool onLadder
        = std::any_of(kRungValues.begin(), kRungValues.end(), [&](const char* value) { return value == total; });
    if (total != "0" && !onLadder)
        return "the total shows \"" + total + "\"";
    // An exact comparison of doubles works because the amounts are whole numbers of at most
    // 2000000, which a double holds without rounding.
    if (s.dblTotalWin != ValueOf(total))
        return "dblTotalWin is " + std::to_string(s.dblTotalWin) + " but the total shows " + total;

    int hidden = 0;
    for (int i = 0; i < 4; ++i) {
        hidden += look.choiceVisible[i] ? 0 : 1;
        if (look.choiceColour[i] != Colour::Orange && look.choiceColour[i] != Colour::Yellow)
            return "choice " + std::to_string(i) + " is neither orange nor yellow";
    }
    if (hidden > 2)
        return "more than two choices are hidden";
    // With the next check this leaves two cases: nothing hidden, or exactly two hidden while a
    // question waits on which fifty-fifty ran.
    if (hidden > 0 && !(s.blnPlaying && fiftyOnThisQuestion_))
        return "a choice is hidden without fifty-fifty on this question";
    if (fiftyOnThisQuestion_ && hidden != 2)
        return "fifty-fifty left " + std::to_string(4 - hidden) + " choices";

    if (!s.blnPlaying) {
        // The sweep of a new game: the opening look with the timer on.
        if (!look.timerEnabled)
            return "the timer is off during the sweep";
        if (look.questionText != texts::Welcome())
            return "the sweep runs under a question";
        for (int i = 0; i < 4; ++i) {
            // The bare choices read "A.", "B.", "C." and "D.", with no space or answer after the
            // dot.
            if (look.choiceText[i] != std::string(1, static_cast<char>('A' + i)) + ".")
                return "choice " + std::to_string(i) + " shows \"" + look.choiceText[i] + "\" during the sweep";
        }
        if (total != "0")
            return "the total is not 0 during the sweep";
        return {};
    }

    // A question waits.
    if (s.intLevel < 0 || s.intLevel > 14)
        return "intLevel is " + std::to_string(s.intLevel);
    if (look.timerEnabled)
        return "the timer runs while a question waits";
    // Comparing whole lists catches a missing red rung as well as a wrong one.
    if (red != std::vector<int>{RungShowing(s.intLevel)})
        return "the red rung is not the rung of level " + std::to_string(s.intLevel);
    // The total is the rung won last, one level below. On level 3 the red rung is 14 - 3 = 11, and
    // the total is that of rung 14 - 2 = 12, "3000". Level 0 is set apart because its rung below
    // would be index 15, past the end of the array.
    const std::string expectedTotal = s.intLevel == 0 ? "0" : std::string(kRungValues[RungShowing(s.intLevel - 1)]);
    if (total != expectedTotal)
        return "the total is " + total + " on level " + std::to_string(s.intLevel);
    if (look.questionText != BuiltInBank()[s.intLevel][s.intQuestionNo].question)
        return "the question on screen is not the one of level " + std::to_string(s.intLevel);
    bool rightShown = false;
    for (int i = 0; i < 4; ++i) {
        // One space follows the dot on level 0 and two on later levels: the tag "rio" on choice 1
        // shows as "B. RIO" at first and as "B.  RIO" from level 1 on.
        const std::string head = std::string(1, static_cast<char>('A' + i)) + (s.intLevel == 0 ? ". " : ".  ");
        if (look.choiceText[i] != head + Capitals(look.choiceTag[i]))
            return "choice " + std::to_string(i) + " shows \"" + look.choiceText[i] + "\"";
        // The tag keeps the answer as the game spells it, so it is compared without capitals.
        // Fifty-fifty may hide only wrong choices, hence the visibility check.
        if (look.choiceTag[i] == s.strRightAnswer) {
            if (!look.choiceVisible[i])
                return "the right answer's choice is hidden";
            rightShown = true;
        }
    }
    if (!rightShown)
        return "no choice holds the right answer";
    return {};
}

} // namespace yamanero::test
