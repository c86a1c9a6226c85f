// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPixmapCache>

namespace yamanero {

Stage::Stage(QWidget* parent)
    : QWidget(parent)
{
}

QImage Stage::PaintSet(int scale)
{
    QImage set;
    if (scale == 2) {
        set.load(QStringLiteral(":/assets/background@2x.jpg"));
        set.setDevicePixelRatio(2.0);
    }
    if (set.isNull()) {
        const QImage picture(QStringLiteral(":/assets/background.jpg"));
        if (picture.isNull() || scale == 1)
            set = picture;
        else {
            // Without its large picture a dense screen shows the normal one enlarged, as a
            // painter enlarges it there, and the oval at the screen's own density.
            set = QImage(picture.size() * scale, QImage::Format_RGB32);
            set.setDevicePixelRatio(scale);
            QPainter painter(&set);
            painter.drawImage(QPointF(0, 0), picture);
        }
    }
    if (!set.isNull()) {
        QPainter painter(&set);
        PaintOval(painter);
    }
    return set;
}

void Stage::PaintOval(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setBrush(QColor(255, 192, 128));
    // The pen is centred on the outline; half a pixel in keeps it inside the oval's box.
    painter.drawEllipse(QRectF(OvalRect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

QString Stage::PreparedSetKey(int scale)
{
    return QStringLiteral("yamanero/background@%1x").arg(scale);
}

const QPixmap& Stage::Background(qreal devicePixelRatio)
{
    // On a dense screen the twice-as-large picture keeps the set sharp. Only the picture this
    // screen needs is decoded, at the first paint, and the other one replaces it when the window
    // moves to a screen of another density; the ratio is asked at every paint because Qt 6.4
    // sends no event when it changes. The first set is usually ready, with its oval, painted
    // while the nickname dialog waited.
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    if (scale == backgroundScale_)
        return background_;
    backgroundScale_ = scale;
    const QString key = PreparedSetKey(scale);
    ovalOnPicture_ = QPixmapCache::find(key, &background_);
    if (ovalOnPicture_) {
        QPixmapCache::remove(key);
        return background_;
    }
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
    if (!ovalOnPicture_)
        PaintOval(painter);
}

} // namespace yamanero
