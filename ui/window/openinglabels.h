// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <string>
#include <vector>

namespace yamanero {

/// One label of the window as it opens: which control it is, where it sits, what it shows and in
/// which font and colour.
struct OpeningLabel {
    /// What the window does with the label: the question, a member of a group, or one of the
    /// fixed texts of the score and the advertisement.
    enum class Role { Question, Choice, Cross, Prefix, Total, Rung, Chance, Jackpot, Call, Number };

    Role role;
    int index; ///< the member's index in its group; 0 for a label of its own
    std::string name; ///< the control's object name
    QRect geometry; ///< in client-area pixels
    std::string text; ///< in the game's own line breaks
    QFont font;
    QColor colour;
    Qt::Alignment alignment; ///< across; every label reads from its top
};

/// Every label of the opening window in the order it is made, which is its drawing order: later
/// labels lie over earlier ones. The window is built from it, and start-up lays out the same texts
/// in the same fonts while the nickname dialog waits.
std::vector<OpeningLabel> OpeningLabels();

} // namespace yamanero
