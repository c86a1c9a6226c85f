// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small drawing helpers shared by the background and icon painters.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace assetgen {

// The outline `master` (at a 1000-pixel em, as lettering.h gives it) scaled to `pixelSize`, its ink
// centred on `anchor`'s x and its baseline on `anchor`'s y. Scaled down from a large size, it
// does not depend on screen resolution or hinting and stays sharp in the 2x picture.
QPainterPath centredTextPath(const QPainterPath& master, qreal pixelSize, QPointF anchor);

// Strokes `path` several times, widest and faintest first, to fake a glow.
void glowStroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal coreWidth, int layers = 3,
                qreal spread = 2.5);

} // namespace assetgen
