// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grouplabel.h"

#include <QMouseEvent>

namespace yamanero {

GroupLabel::GroupLabel(int index, QWidget* parent)
    : QLabel(parent)
    , index_(index)
{
}

void GroupLabel::Activate()
{
    emit Pressed(index_);
    emit Clicked(index_);
}

void GroupLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    event->accept();
    emit Pressed(index_);
}

void GroupLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasDown = leftDown_;
    leftDown_ = false;
    // The label keeps the mouse while the button is down, so a release outside it lands here too:
    // only a release inside makes a click.
    if (wasDown && rect().contains(event->position().toPoint()))
        emit Clicked(index_);
}

} // namespace yamanero
