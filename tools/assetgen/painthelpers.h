// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small drawing helpers shared by the background and icon painters.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

namespace assetgen {

// Registers the Liberation faces with Qt when they are found on disk, so the
// pictures do not depend on which fonts fontconfig happens to prefer.
void loadFonts();

// Family names to use for the sans-serif and serif text of the pictures.
QString sansFamily();
QString serifFamily();

// The outline of a line of bold text, `pixelSize` pixels high (em size),
// whose baseline is centred on `anchor`. The outline is taken at a large
// size and scaled down, so it does not depend on screen resolution or hinting
// and stays sharp in the 2x picture.
QPainterPath centredTextPath(const QString& family, qreal pixelSize, const QString& text, QPointF anchor);

// Strokes `path` several times, widest and faintest first, to fake a glow.
void glowStroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal coreWidth, int layers = 3,
                qreal spread = 2.5);

} // namespace assetgen
