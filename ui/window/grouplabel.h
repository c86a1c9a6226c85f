// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

namespace yamanero {

/// A member of an indexed group of labels (the choices, the lifeline markers). It reports a
/// press of any mouse button and a click (left button pressed and released inside the label)
/// with its index, anywhere in its rectangle, and carries a hidden text tag.
class GroupLabel : public QLabel {
    Q_OBJECT
public:
    GroupLabel(int index, QWidget* parent);

    const QString& Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

    /// What a screen reader's "press" does: the same as a press and a click with the mouse.
    void Activate();

signals:
    void Pressed(int index);
    void Clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QString tag_;
    bool leftDown_ = false;
};

} // namespace yamanero
