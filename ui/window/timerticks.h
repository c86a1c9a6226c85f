// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ticksource.h"

namespace yamanero {

/// The real ticks: the timer's own, as its interval runs out.
class TimerTicks final : public TickSource {
public:
    void Drive(QTimer& timer, std::function<void()> tick) override;
};

} // namespace yamanero
