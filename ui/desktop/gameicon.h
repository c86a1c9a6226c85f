// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace yamanero {

/// The game's window icon, looped strands of coloured beads, from 16 to 128 pixels; one shared
/// copy, decoded at the first call.
QIcon GameIcon();

} // namespace yamanero
