// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runglabel.h"

#include <QPainter>

namespace yamanero {

RungLabel::RungLabel(QWidget* parent)
    : QLabel(parent)
{
}

void RungLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
    QLabel::paintEvent(event);
}

} // namespace yamanero
