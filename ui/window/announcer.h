// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace yamanero {

/// Speaks to a screen reader without being seen: an invisible notification whose name is the
/// latest announcement. Screen readers read out a notification as it is shown, while labels
/// that change their text are passed over, and nothing here needs the keyboard focus.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    /// The latest announcement.
    QString Text() const { return accessibleName(); }
    /// Tells the screen reader this text, now.
    void Announce(const QString& text);
};

} // namespace yamanero
