// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace yamanero {

/// The families the game's sans and serif lettering are drawn in, best first: where the desktop
/// has the faces the window was laid out in, those; then the Liberation faces, drawn to the same
/// widths.
QStringList SansFamilies();
QStringList SerifFamilies();

/// Makes sure the faces above can be had: where the desktop may have none of them, the
/// Liberation faces that travel with the program are added to the application's fonts. Called
/// before any widget is built.
void ProvideFaces();

} // namespace yamanero
