// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxcatalogue.h"
#include "fakeview.h"
#include "gamefixture.h"
#include "gamestate.h"

#include <array>
#include <string>
#include <vector>

namespace yamanero::test {

/// The rules that hold after every event of play, whatever the player does. A storm tells it
/// about each event: the window and state before it, then after it with the boxes it showed
/// (answered). It keeps what it needs across events: which lifelines ran and whether the check was
/// offered in this game, whether fifty-fifty ran on this question, and the window as it was asked
/// to close.
class StormCheck {
public:
    explicit StormCheck(const std::string& nickname);

    /// A fresh window whose first game has just been set up.
    void NewWindow();
    void Before(const Look& look, const GameState& state, bool closed);
    /// Empty when every rule held, else the first rule that broke.
    std::string After(const Look& look, const GameState& state, bool closed, const std::vector<AskedBox>& boxes);

    /// How many boxes of each kind the storm has seen.
    const std::array<int, kBoxKinds>& Seen() const { return seen_; }
    /// Games begun: each fresh window and each Yes to play again.
    int Games() const { return games_; }

private:
    std::string CheckBoxes(const std::vector<AskedBox>& boxes, bool closed);
    std::string CheckOpenWindow(const Look& look, const GameState& state) const;

    BoxCatalogue catalogue_;
    Look before_{};
    decltype(ScalarsOf(GameState{})) scalarsBefore_;
    std::string rightBefore_;
    bool closedBefore_ = false;
    std::array<int, 3> lifelineRuns_{};
    int checkOffers_ = 0;
    bool fiftyOnThisQuestion_ = false;
    std::array<int, kBoxKinds> seen_{};
    int games_ = 0;
};

} // namespace yamanero::test
