// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace yamanero {

/// The face the menus, the nickname dialog and the boxes are drawn in: the desktop's own, unless
/// it comes out fixed-pitch. A system with only the Liberation fonts has no face for the
/// toolkit's default "Sans Serif", and fontconfig then settles on Liberation Mono; the game uses
/// Liberation Sans at the same size there instead. Any proportional face is kept.
QFont InterfaceFont(const QFont& desktopFont);

/// Puts InterfaceFont() in place as the application's font. Called before any widget is built.
void UseInterfaceFont();

} // namespace yamanero
