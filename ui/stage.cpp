// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage.h"

#include <QPainter>
#include <QPaintEvent>

namespace yamanero {

Stage::Stage(QWidget* parent)
    : QWidget(parent)
{
}

const QPixmap& Stage::Background(qreal devicePixelRatio)
{
    // On a dense screen the twice-as-large picture keeps the set sharp. Only the picture this
    // screen needs is decoded, at the first paint, and the other one replaces it when the window
    // moves to a screen of another density; the ratio is asked at every paint because Qt 6.4
    // sends no event when it changes.
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    if (scale == backgroundScale_)
        return background_;
    backgroundScale_ = scale;
    if (scale == 2) {
        background_ = QPixmap(QStringLiteral(":/assets/background@2x.jpg"));
        if (!background_.isNull()) {
            background_.setDevicePixelRatio(2.0);
            return background_;
        }
    }
    background_ = QPixmap(QStringLiteral(":/assets/background.jpg"));
    return background_;
}

void Stage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), Background(devicePixelRatioF()));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(QColor(255, 192, 128));
    // The pen is centred on the outline; half a pixel in keeps it inside the oval's box.
    painter.drawEllipse(QRectF(OvalRect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace yamanero
