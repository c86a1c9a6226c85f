// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painthelpers.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

namespace assetgen {

QPainterPath centredTextPath(const QPainterPath& master, qreal pixelSize, QPointF anchor)
{
    constexpr int kMasterSize = 1000;
    const qreal k = pixelSize / kMasterSize;
    QPainterPath path = QTransform::fromScale(k, k).map(master);
    // Measured after scaling, so the box is in target pixels. With left 10, width 80 and an anchor
    // x of 321, the ink's centre is at 50 and the path moves by 271.
    const QRectF box = path.boundingRect();
    // Centre on the ink horizontally; keep the baseline where asked.
    path.translate(anchor.x() - (box.left() + box.width() / 2.0), anchor.y());
    return path;
}

void glowStroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal coreWidth, int layers, qreal spread)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // With an opaque colour and the default 3 layers and spread 2.5, the passes are 7.5, 5 and 2.5
    // wider than the core, at alpha of about 0.05, 0.11 and 0.16.
    for (int i = layers; i >= 1; --i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * 0.16 * (layers - i + 1) / layers);
        p.setPen(QPen(c, coreWidth + spread * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(colour, coreWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

} // namespace assetgen
