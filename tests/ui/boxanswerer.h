// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeview.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace yamanero::test {

/// Answers every real modal box as it comes up, for long unscripted play: it reads the box the
/// way the player sees it (text, title, the buttons on it, whether an icon shows) together with
/// the window behind it, asks a chooser for the answer and clicks that button. Anything it cannot
/// read as one of the game's boxes is written down and closed, so play never hangs.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    using LookReader = std::function<Look()>;
    using Chooser = std::function<Answer(const AskedBox&)>;

    BoxAnswerer(LookReader look, Chooser choose);

    /// The boxes answered since the last Clear(), with the answer given.
    const std::vector<AskedBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }
    /// Dialogs that were not a box of the game: with no OK, or no Yes and No, to press.
    const QStringList& Problems() const { return problems_; }

private:
    void Poll();
    void Respond(QWidget* modal);

    LookReader look_;
    Chooser choose_;
    QTimer poll_;
    std::vector<AskedBox> boxes_;
    QStringList problems_;
};

} // namespace yamanero::test
