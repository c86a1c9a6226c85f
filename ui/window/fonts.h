// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace yamanero {

/// The game's two faces at a point size measured at 96 dots per inch. They are sized in pixels,
/// so the window keeps its layout on any screen density.
QFont SansFont(double points, bool bold);
QFont SerifFont(double points, bool bold);

} // namespace yamanero
