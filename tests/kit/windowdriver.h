// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeview.h"

#include <QPoint>
#include <QString>

class QLabel;

namespace yamanero {
class Clock;
class Form1;
}

namespace yamanero::test {

/// Plays a real game window the way the player's mouse does: a press or release goes to the
/// window at a label's place, and Qt hands it to whatever is there, so a hidden label is passed
/// over and a press keeps the mouse until the release. Also reads the window back as a Look, its
/// timer from the clock it ticks on.
class WindowDriver {
public:
    WindowDriver(Form1& form, const Clock& clock);

    QLabel* Choice(int i) const { return Label(QStringLiteral("lblChoices_%1").arg(i)); }
    QLabel* Marker(int i) const { return Label(QStringLiteral("lblCross_%1").arg(i)); }
    QLabel* Rung(int rung) const { return Label(QStringLiteral("lblLevel_%1").arg(rung)); }
    QLabel* Label(const QString& name) const;

    /// The left button goes down at the middle of the label's place, or comes up there.
    void PressAt(QLabel* label);
    void ReleaseAt(QLabel* label);
    void ClickAt(QLabel* label);
    /// The left button comes up over an empty part of the set, away from every label.
    void ReleaseAway();

    /// What the window shows now, through its widgets. Colours the game never sets read as
    /// none of the five; the close count is 1 once the window is hidden.
    Look LookNow() const;

private:
    QPoint PlaceOf(QLabel* label) const;

    Form1& form_;
    const Clock& clock_;
};

} // namespace yamanero::test
