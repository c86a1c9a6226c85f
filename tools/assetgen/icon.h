// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon: looped strands of coloured beads.
#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace assetgen {

// The icon is designed on a 256 x 256 grid.
inline constexpr int kIconGrid = 256;

// Paints the icon for a `size` x `size` pixel image. Small sizes get fewer,
// larger beads so they still read as coloured loops.
void paintIcon(QPainter& p, int size);

// Renders the icon into a transparent ARGB32 image.
QImage renderIcon(int size);

// The 256-grid drawing as standalone SVG text.
QString iconSvg();

} // namespace assetgen
