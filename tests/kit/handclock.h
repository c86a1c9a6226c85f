// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"

#include <algorithm>

namespace yamanero::test {

/// A clock whose time passes only by the test's hand: no tick comes by itself. Each tick goes
/// through the window's clock rule, as the real clock's do, so a clock stopped or held by a box
/// lets no time pass into a tick, and the tick a box interrupted comes at the rest of its interval.
class HandClock final : public Clock {
public:
    explicit HandClock(int intervalMs = kTimer1IntervalMs)
        : Clock(intervalMs)
    {
    }

    /// Up to n ticks, each as soon as it is due, stopping once no tick is armed; how many came.
    int Tick(int n = 1);
    /// Lets ms pass: every tick due by then comes, in order; how many came.
    int Advance(int ms);
    /// Lets ms pass with no tick coming, as while a handler keeps the event loop busy: a tick due
    /// meanwhile is overdue, and comes only at the next Advance or Tick.
    void Stall(int ms) { now_ += ms; }
    /// The time the hand has let pass, in ms.
    long long Now() const { return now_; }

private:
    void Arm(int ms) override;
    void Disarm() override { armed_ = false; }
    /// As the real timer tells it: -1 once disarmed, 0 when overdue.
    int Remaining() const override { return armed_ ? static_cast<int>(std::max(0LL, due_ - now_)) : -1; }
    /// The armed tick: time moves on to it, and the next is armed a period later.
    void Next();

    long long now_ = 0;
    long long due_ = 0;
    int period_ = 0;
    bool armed_ = false;
};

} // namespace yamanero::test
