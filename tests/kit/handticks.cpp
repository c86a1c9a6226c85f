// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handticks.h"

#include <QTimer>

namespace yamanero::test {

// Keeps the timer and tick handler the window hands over, so Tick can call the handler itself,
// rechecking the timer before each call.
void HandTicks::Drive(QTimer& timer, std::function<void()> tick)
{
    timer_ = &timer;
    tick_ = std::move(tick);
}

int HandTicks::Tick(int n)
{
    int ticked = 0;
    while (ticked < n && timer_ && timer_->isActive()) {
        tick_();
        ++ticked;
    }
    return ticked;
}

} // namespace yamanero::test
