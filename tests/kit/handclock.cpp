// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handclock.h"

#include <algorithm>

namespace yamanero::test {

// Time is only the number now_, and both ways of ticking go through Next(), which sets it to due_.
void HandClock::Arm(int ms)
{
    period_ = ms;
    due_ = now_ + ms;
    armed_ = true;
}

void HandClock::Next()
{
    now_ = due_;
    // Moved on before Due(), so an Arm or Disarm made during the tick has the last word.
    due_ += period_;
    Due();
}

int HandClock::Tick(int n)
{
    int ticked = 0;
    for (; ticked < n && armed_; ++ticked)
        Next();
    return ticked;
}

int HandClock::Advance(int ms)
{
    const long long until = now_ + ms;
    int ticked = 0;
    for (; armed_ && due_ <= until; ++ticked)
        Next();
    // A handler that stalls may already have taken now_ past until, so the larger is kept.
    now_ = std::max(now_, until);
    return ticked;
}

} // namespace yamanero::test
