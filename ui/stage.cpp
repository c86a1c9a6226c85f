// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage.h"

#include <QPainter>
#include <QPaintEvent>

namespace yamanero {

Stage::Stage(QWidget* parent)
    : QWidget(parent)
    , background_(QStringLiteral(":/assets/background.jpg"))
    , background2x_(QStringLiteral(":/assets/background@2x.jpg"))
{
    background2x_.setDevicePixelRatio(2.0);
}

void Stage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On a dense screen the twice-as-large picture keeps the set sharp.
    const QPixmap& picture = devicePixelRatioF() > 1.0 && !background2x_.isNull() ? background2x_ : background_;
    painter.drawPixmap(QPointF(0, 0), picture);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(QColor(255, 192, 128));
    // The pen is centred on the outline; half a pixel in keeps it inside the oval's box.
    painter.drawEllipse(QRectF(OvalRect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace yamanero
