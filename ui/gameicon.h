// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace yamanero {

/// The game's icon, looped strands of coloured beads, at every size that ships.
QIcon GameIcon();

} // namespace yamanero
