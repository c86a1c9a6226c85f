#pragma once

#include <QIcon>

namespace yamanero {

/// The game's icon, looped strands of coloured beads, at every size that ships.
QIcon GameIcon();

} // namespace yamanero
