// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxtexts.h"
#include "fakeview.h"
#include "game.h"
#include "scriptedrandom.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace yamanero::test {

/// The value part of the game state (everything but the bank tables), for "nothing changed"
/// checks.
inline auto ScalarsOf(const GameState& s)
{
    return std::tuple(s.intSweepRung, s.blnClimbing, s.strRightAnswer, s.intLevel, s.intQuestionNo, s.dblTotalWin,
                      s.intFriend, s.strRightLetter, s.strWrongLetters, s.blnPlaying, s.intChoice, s.intCheckRung,
                      s.blnCheckOffered);
}

/// One game on a fake window with scripted chance, and the moves a contestant makes.
class GameFixture {
public:
    /// The window's load event with the three draws of a new game scripted.
    void Open(int questionNo = 0, int checkRung = 10, int friendKind = 1)
    {
        QueueNewGame(questionNo, checkRung, friendKind);
        game.Form_Load();
    }

    /// The draws a new game takes: question number, check rung, friend.
    void QueueNewGame(int questionNo = 0, int checkRung = 10, int friendKind = 1)
    {
        random.Queue({DrawFor(questionNo, 10), DrawFor(checkRung, 11), DrawFor(friendKind - 1, 3)});
        ticks_ = 0;
    }

    void Tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            game.Timer1_Timer();
            ++ticks_;
        }
    }

    /// Runs the rest of the 30-tick sweep, the first question's right answer going to rightLabel.
    void EndSweep(int rightLabel = 0)
    {
        random.Queue({DrawFor(rightLabel, 4)});
        Tick(30 - ticks_);
    }

    /// A new game with its first question on screen.
    void Start(int rightLabel = 0, int questionNo = 0, int checkRung = 10, int friendKind = 1)
    {
        Open(questionNo, checkRung, friendKind);
        EndSweep(rightLabel);
    }

    /// Press and release on choice i.
    void Choose(int i)
    {
        game.lblChoices_MouseDown(i);
        game.lblChoices_Click(i);
    }

    /// The choice whose tag is the right answer exactly, or -1.
    int RightChoice() const
    {
        for (int i = 0; i < 4; ++i) {
            if (view.choiceTag[i] == game.State().strRightAnswer)
                return i;
        }
        return -1;
    }

    /// The first visible choice that does not hold the right answer.
    int WrongChoice() const
    {
        for (int i = 0; i < 4; ++i) {
            if (i != RightChoice() && view.choiceVisible[i])
                return i;
        }
        throw std::logic_error("GameFixture: no wrong choice on screen");
    }

    /// Answers the question on screen right, confirming it where asked; the next question's
    /// number and right label are scripted. At level 14 the jackpot box needs its own answer.
    void AnswerRight(int nextRightLabel = 0, int nextQuestionNo = 0)
    {
        if (game.State().dblTotalWin >= 10000)
            view.QueueAnswers({Answer::Yes});
        if (game.State().intLevel < 14)
            random.Queue({DrawFor(nextQuestionNo, 10), DrawFor(nextRightLabel, 4)});
        Choose(RightChoice());
    }

    /// Right answers until the question of the given level is on screen.
    void ClimbTo(int level)
    {
        while (game.State().intLevel < level) {
            const int next = game.State().intLevel + 1;
            AnswerRight(next % 4, (next * 3) % 10);
        }
    }

    /// All three markers used, written through the window as the lifelines would.
    void MarkLifelinesUsed()
    {
        for (std::string& cross : view.crossText)
            cross = "X";
    }

    /// The boxes shown since the given count.
    std::vector<AskedBox> BoxesSince(std::size_t count) const
    {
        return {view.boxes.begin() + static_cast<std::ptrdiff_t>(count), view.boxes.end()};
    }

    FakeView view;
    ScriptedRandom random;
    std::string nickname = "Nene";
    Game game{view, random, nickname};

private:
    int ticks_ = 0;
};

} // namespace yamanero::test
