// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameview.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;

namespace yamanero {

class Announcer;
class BoxPresenter;
class Clock;
class Game;
class GroupLabel;
struct OpeningLabel;
class Stage;
enum class WindowEvent;

/// The game window: the painted set with its labels and menus, ticking on a clock. It holds no
/// game logic of its own; it shows what the game sets and hands every event to the game. Its boxes
/// go through the box presenter, and its ticks come from the clock, which it switches on and off
/// for the game and holds while a box is up; both are its composer's and must outlive it.
class Form1 : public QMainWindow, public GameView {
    Q_OBJECT
public:
    Form1(BoxPresenter& boxes, Clock& clock, QWidget* parent = nullptr);
    ~Form1() override;
    Q_DISABLE_COPY_MOVE(Form1)

    /// The load event: from here on the window's events go to game, which must outlive the window
    /// or be its last user, and the first game is set up before the window is first shown.
    void Load(Game& game);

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
    QAction* mnuexit = nullptr;
    QAction* mnuAcknowledgment = nullptr;
    QAction* mnuAuthor = nullptr;

    BoxPresenter& boxes_;
    Clock& clock_; ///< Timer1's ticks
    Game* game_ = nullptr;

    int dispatching_ = 0;
    bool ownFrame_ = false; ///< the window draws its own title bar
    bool questionChanged_ = false; ///< a question was put up since the last announcement
    bool choicesChanged_ = false; ///< a choice was hidden or shown since the last announcement
};

} // namespace yamanero
