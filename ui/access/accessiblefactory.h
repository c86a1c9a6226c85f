// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace yamanero {

/// What a screen reader is told each of the game's own widgets is: the choices and markers are
/// buttons, a message box is an alert with its text as a label, and the announcer is a
/// notification. Everything else is Qt's own.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

/// Installs the factory once. It must come before any of the game's widgets is built, since a
/// widget keeps the interface it was first given.
void InstallAccessibleFactory();

} // namespace yamanero
