// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"

#include <QTimer>

namespace yamanero {

/// The real clock: Timer1, a precise timer whose interval runs out in real time.
class TimerClock final : public Clock {
public:
    /// The game's clock ticks every kTimer1IntervalMs.
    explicit TimerClock(int intervalMs = kTimer1IntervalMs);

    /// The timer itself, to read.
    const QTimer& Timer1() const { return timer_; }

private:
    void Arm(int ms) override;
    void Disarm() override;
    int Remaining() const override;

    QTimer timer_;
};

} // namespace yamanero
