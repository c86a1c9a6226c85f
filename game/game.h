// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamestate.h"

#include <string>

namespace yamanero {

class GameView;
class Random;

/// The game itself: every procedure of the game window, acting on its state through the view.
/// The window forwards its events here (load, timer tick, presses and clicks, menu commands).
class Game {
public:
    /// The game keeps a reference to the nickname, the one kept for the whole run, and reads it
    /// as it stands whenever a message names the contestant.
    Game(GameView& view, Random& random, const std::string& strNickname);
    /// A nickname that dies with the statement would leave the game a dangling reference.
    Game(GameView& view, Random& random, const std::string&& strNickname) = delete;

    // Events of the window.
    void Form_Load();
    void Timer1_Timer();
    void lblChoices_MouseDown(int index);
    void lblChoices_Click(int index);
    void lblCross_Click(int index);
    void mnuexit_Click();
    void mnuAcknowledgment_Click();
    void mnuAuthor_Click();

    // New game, intro sweep and restart.
    void Initialize();
    void ClearLevelColor();
    void RestartGame();

    /// Fills the three bank tables with the built-in questions.
    void LoadQstnAns();

    // Answer presentation.
    /// Puts the answers of question (intl, intQuestionNo) on the choices, the right one at random.
    void RandomizeAnsLetters(int intl);
    void ClearFiftyFiftyResult();

    // Judgement.
    void ProcessAnswer(bool blnright);
    /// Sets the total from the value text of the rung with index intlevelno.
    void EditTotalScore(int intlevelno);
    /// The guarantee note of the right-answer message for the present total.
    std::string CheckWinningTotal() const;
    /// The cash-out check on rung intv: 1 when it was taken (the game is over), else 0.
    int OfferCheck(int intv);

    // Lifelines.
    void FiftyFifty();
    void PhoneAFriend();
    void AskTheAudience();

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    /// True once the window has been asked to close; the game ignores every later event.
    bool Closed() const { return closed_; }

private:
    void CloseWindow();
    /// Every end of a game: the message asks to play again; Yes restarts, No closes the window.
    void AskToPlayAgain(const std::string& message);
    bool AllLifelinesUsed() const;

    GameView& view_;
    Random& random_;
    const std::string& strNickname_;
    GameState state_;
    bool closed_ = false;
};

} // namespace yamanero
