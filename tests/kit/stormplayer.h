// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeview.h"
#include "gamestate.h"

#include <cstdint>
#include <random>
#include <string>

namespace yamanero::test {

/// What a player can do to the window. A press of the mouse on a choice may be held while the
/// timer ticks, and comes up inside the label (a click) or outside it (no click).
enum class StormMove {
    ClickChoice,
    PressChoice,
    ReleaseInside,
    ReleaseOutside,
    ClickMarker,
    PressMarker,
    Tick,
    Acknowledgment,
    AboutTheAuthor,
};

struct StormEvent {
    StormMove move;
    int index = -1; ///< the choice or marker, where the move has one
};

std::string Describe(const StormEvent& event);
/// Whether the move makes a click or a command, which alone can bring up a box: a press without
/// its release, or a release away from the label, brings up none.
bool CanShowBox(StormMove move);

/// The player of an event storm: picks every next event from what the window shows, and only
/// events the window could deliver: presses on labels that are there, ticks while the timer runs.
/// Some games it plays at random, some it knows most answers, so that the storm climbs the whole
/// ladder too. It answers every Yes/No box at random. One seed, one storm.
class StormPlayer {
public:
    /// With aimAtHidden the player also aims at hidden choices' places, for a window that must
    /// skip them the way a real mouse does.
    explicit StormPlayer(std::uint32_t seed, bool aimAtHidden = false);

    StormEvent Next(const Look& look, const GameState& state);
    Answer AnswerTo(const AskedBox& box);
    /// True while the mouse button is held down: the next events end with its release.
    bool Holding() const { return held_ >= 0; }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    int ChoiceToAim(const Look& look, const GameState& state);

    std::mt19937 engine_;
    bool aimAtHidden_;
    int held_ = -1;
    bool wasPlaying_ = false;
    double knowledge_ = 0.25;
};

} // namespace yamanero::test
