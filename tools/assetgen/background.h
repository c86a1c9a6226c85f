// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The studio set behind the game window's labels.
#pragma once

class QPainter;

namespace assetgen {

// Size of the background picture in logical pixels. The game window shows
// all but the bottom row.
inline constexpr int kBackgroundWidth = 642;
inline constexpr int kBackgroundHeight = 450;

// Paints the whole set in logical pixel coordinates (0..642 x 0..450).
// Scale the painter first for a high-resolution copy.
void paintBackground(QPainter& p);

} // namespace assetgen
