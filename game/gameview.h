// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"
#include "messenger.h"

#include <string>

namespace yamanero {

/// What the game logic sees of its window: the labels it reads and writes, the timer, the
/// message boxes and closing. Indexes are those of the control groups (choices 0..3 = A..D,
/// markers 0..2, rungs 0..14 from the top).
class GameView : public Messenger {
public:
    virtual void SetQuestionText(const std::string& text) = 0;

    virtual std::string ChoiceText(int i) const = 0;
    virtual void SetChoiceText(int i, const std::string& text) = 0;
    virtual std::string ChoiceTag(int i) const = 0;
    virtual void SetChoiceTag(int i, const std::string& tag) = 0;
    virtual void SetChoiceColour(int i, Colour colour) = 0;
    virtual void SetChoiceVisible(int i, bool visible) = 0;

    virtual std::string CrossText(int i) const = 0;
    virtual void SetCrossText(int i, const std::string& text) = 0;

    virtual void SetLevelBackColour(int rung, Colour colour) = 0;
    /// The rung's value text, kept in its hidden tag.
    virtual std::string LevelTag(int rung) const = 0;

    virtual void SetTotalText(const std::string& text) = 0;

    virtual void SetTimerEnabled(bool enabled) = 0;

    /// Closes the game window, which ends the program once the current event returns.
    virtual void CloseWindow() = 0;
};

} // namespace yamanero
