// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timerclock.h"

namespace yamanero {

TimerClock::TimerClock(int intervalMs)
    : Clock(intervalMs)
{
    timer_.setObjectName("Timer1");
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Due(); });
}

void TimerClock::Arm(int ms)
{
    // Started again while it runs, the timer counts from now.
    timer_.start(ms);
}

void TimerClock::Disarm()
{
    timer_.stop();
}

int TimerClock::Remaining() const
{
    return timer_.remainingTime();
}

} // namespace yamanero
