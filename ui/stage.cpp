// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage.h"

#include <QPainter>
#include <QPixmapCache>
#include <QPaintEvent>

namespace yamanero {

Stage::Stage(QWidget* parent)
    : QWidget(parent)
{
}

QImage Stage::DecodePicture(int scale)
{
    if (scale == 2) {
        QImage picture(QStringLiteral(":/assets/background@2x.jpg"));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QImage(QStringLiteral(":/assets/background.jpg"));
}

QString Stage::PreparedPictureKey(int scale)
{
    return QStringLiteral("yamanero/background@%1x").arg(scale);
}

const QPixmap& Stage::Background(qreal devicePixelRatio)
{
    // On a dense screen the twice-as-large picture keeps the set sharp. Only the picture this
    // screen needs is decoded, and the other one replaces it when the window moves to a screen of
    // another density; the ratio is asked at every paint because Qt 6.4 sends no event when it
    // changes. The first one is usually decoded already, while the nickname dialog waited.
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    if (scale == backgroundScale_)
        return background_;
    backgroundScale_ = scale;
    const QString key = PreparedPictureKey(scale);
    if (QPixmapCache::find(key, &background_)) {
        QPixmapCache::remove(key);
        return background_;
    }
    background_ = QPixmap::fromImage(DecodePicture(scale));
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
