// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

#include <algorithm>
#include <utility>

namespace yamanero {

void Clock::Start()
{
    running_ = true;
    resuming_ = false;
    if (holds_ > 0) {
        // Started behind a box: a whole interval once it closes.
        left_ = interval_;
        return;
    }
    Arm(interval_);
}

void Clock::Stop()
{
    running_ = false;
    resuming_ = false;
    left_ = -1;
    Disarm();
}

void Clock::Hold()
{
    if (holds_++ > 0 || !running_)
        return;
    // Held during the rest of an interrupted tick, it stays that: it still resumes into whole
    // intervals.
    left_ = std::max(0, Remaining());
    Disarm();
}

void Clock::Release()
{
    if (--holds_ > 0 || !running_ || left_ < 0)
        return;
    resuming_ = left_ != interval_;
    Arm(std::exchange(left_, -1));
}

void Clock::Due()
{
    // The rest of an interrupted tick is over: from here on the ticks come at the whole interval
    // again, counted from now.
    if (std::exchange(resuming_, false))
        Arm(interval_);
    if (tick_)
        tick_();
}

} // namespace yamanero
