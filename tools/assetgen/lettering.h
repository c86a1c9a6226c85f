// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>

namespace assetgen {

/// The three pieces of lettering on the painted set.
enum class Lettering { Title, FiftyFifty, YourScore };

/// The lettering's outline at a 1000-pixel em, baseline at y = 0, from the outlines this folder
/// carries (lettering.cpp), so that the pictures come out the same whatever fonts a system has.
QPainterPath letteringOutline(Lettering which);

} // namespace assetgen
