// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ticksource.h"

#include <functional>

class QTimer;

namespace yamanero::test {

/// Ticks a test gives by hand: none comes by itself, and each one given goes through the window's
/// own tick handler, as the running timer's would. While the window has its timer off or held by
/// a box, a tick given is no tick.
class HandTicks final : public TickSource {
public:
    void Drive(QTimer& timer, std::function<void()> tick) override;

    /// Up to n ticks, one after the other, stopping once the timer is off; how many came.
    int Tick(int n = 1);

private:
    QTimer* timer_ = nullptr;
    std::function<void()> tick_;
};

} // namespace yamanero::test
