// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameview.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QTimer;

namespace yamanero {

class Announcer;
class BoxPresenter;
class Game;
class GroupLabel;
struct OpeningLabel;
class Stage;
class TickSource;
enum class WindowEvent;

/// The game window: the painted set with its labels, menus and timer. It holds no game logic of
/// its own; it shows what the game sets and hands every event to the game. Its boxes go through
/// the box presenter, and the ticks of its timer come from the tick source; both must outlive it.
class Form1 : public QMainWindow, public GameView {
    Q_OBJECT
public:
    Form1(BoxPresenter& boxes, TickSource& ticks, QWidget* parent = nullptr);

    /// The load event: from here on the window's events go to game, which must outlive the window
    /// or be its last user, and the first game is set up before the window is first shown.
    void Load(Game& game);

    Game& GetGame() { return *game_; }
    QTimer* Timer() const { return Timer1; }

    // GameView
    void SetQuestionText(const std::string& text) override;
    std::string ChoiceText(int i) const override;
    void SetChoiceText(int i, const std::string& text) override;
    std::string ChoiceTag(int i) const override;
    void SetChoiceTag(int i, const std::string& tag) override;
    void SetChoiceColour(int i, Colour colour) override;
    void SetChoiceVisible(int i, bool visible) override;
    std::string CrossText(int i) const override;
    void SetCrossText(int i, const std::string& text) override;
    void SetLevelBackColour(int rung, Colour colour) override;
    std::string LevelTag(int rung) const override;
    void SetTotalText(const std::string& text) override;
    void SetTimerEnabled(bool enabled) override;
    Answer ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    void CloseWindow() override;

private:
    /// Hands one event of the window to the game; once the outermost one is done, tells a screen
    /// reader what it changed.
    void Dispatch(WindowEvent event, int index = -1);
    void AnnounceChanges();
    void BuildControls();
    void BuildMenus();
    QLabel* AddLabel(QLabel* label, const OpeningLabel& entry);
    void UpdateCrossDescription(int i);
    /// The sweep stands still while a box is up: no tick reaches the game until it closes.
    void HoldTimer();
    void ReleaseTimer();

    Stage* stage_ = nullptr;
    Announcer* announcer_ = nullptr;
    QLabel* lblQuestion = nullptr;
    std::array<GroupLabel*, 4> lblChoices{};
    std::array<GroupLabel*, 3> lblCross{};
    std::array<QLabel*, 15> lblLevel{};
    QLabel* Label1 = nullptr; ///< the advertisement's "A Chance To Win"
    QLabel* Label2 = nullptr; ///< the "P" before the running total
    QLabel* Label3 = nullptr; ///< the advertisement's jackpot, "P 2,000,000"
    QLabel* Label4 = nullptr; ///< the advertisement's "CALL"
    QLabel* Label5 = nullptr; ///< the advertisement's call-in number
    QLabel* lblTotalWin = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* mnuexit = nullptr;
    QAction* mnuAcknowledgment = nullptr;
    QAction* mnuAuthor = nullptr;

    BoxPresenter& boxes_;
    Game* game_ = nullptr;

    int dispatching_ = 0;
    int boxesUp_ = 0;
    bool ownFrame_ = false; ///< the window draws its own title bar
    int heldTickLeft_ = -1; ///< what was left of the tick a box interrupted; -1 when the timer was off
    int heldInterval_ = 0; ///< the timer's interval when the box came up
    int resumeInterval_ = 0; ///< the interval to go back to once the rest of an interrupted tick is over
    bool questionChanged_ = false; ///< a question was put up since the last announcement
    bool choicesChanged_ = false; ///< a choice was hidden or shown since the last announcement
};

} // namespace yamanero
