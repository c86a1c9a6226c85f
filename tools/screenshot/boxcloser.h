// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace yamanero {

/// Closes every modal box the game opens while it lives, as a player would press its only
/// button. A box with a choice of buttons was not planned for: it is sent away unanswered and
/// noted, and so is anything else modal.
class BoxCloser : public QObject {
    Q_OBJECT
public:
    BoxCloser();

    int Closed() const { return closed_; }
    const QStringList& Unexpected() const { return unexpected_; }

private:
    void Poll();

    QTimer poll_;
    int closed_ = 0;
    QStringList unexpected_;
};

} // namespace yamanero
