// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace yamanero {

/// A rung of the prize ladder: its caption on a bar of its own colour, the palette's window
/// colour (navy, or red while lit).
///
/// The rung paints the bar itself instead of letting Qt fill its background: a label Qt fills is
/// opaque to Qt, which then cuts every rung out of the studio picture behind the ladder and draws
/// the picture through fifteen holes, a much slower path than drawing it in one piece.
class RungLabel : public QLabel {
    Q_OBJECT
public:
    explicit RungLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace yamanero
