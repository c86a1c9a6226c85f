// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace yamanero {

/// Timer1's interval: the sweep lights one rung every 150 ms.
inline constexpr int kTimer1IntervalMs = 150;

/// The window's clock, whose ticks drive the sweep. It is started and stopped, and held while a
/// box is up: a box runs its own event loop, and the handler that opened it waits for its button,
/// so the sweep's ticks wait too, or the first question would come up behind an About box. Held,
/// the clock stands still: the tick the box interrupted keeps what it had left of its interval and
/// only finishes that once the last box has closed, so the sweep goes on exactly where it was, and
/// the ticks after it come at the whole interval again. A clock stopped while held stays stopped.
///
/// The rule is all here; a clock of its own only says how time passes, through three primitives.
class Clock {
public:
    explicit Clock(int intervalMs)
        : interval_(intervalMs)
    {
    }
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// Each tick from now on calls tick; an empty one takes the ticks away.
    void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }

    /// Runs from now: the first tick comes a whole interval away (once the holds end, if held).
    void Start();
    void Stop();
    /// True while ticks come: started, and not held.
    bool IsRunning() const { return running_ && holds_ == 0; }
    /// A box came up: no tick until every box held for has closed again.
    void Hold();
    /// A box closed: once none is left, a running clock finishes the interrupted tick.
    void Release();

protected:
    /// Ticks from now on, one every ms, the first ms from now; each calls Due().
    virtual void Arm(int ms) = 0;
    /// No more ticks until armed again.
    virtual void Disarm() = 0;
    /// What is left, in ms, until the next tick of the armed clock.
    virtual int Remaining() const = 0;

    /// The armed time has come: one tick.
    void Due();

private:
    const int interval_;
    std::function<void()> tick_;
    bool running_ = false;
    int holds_ = 0;
    /// What was left of the tick the first hold interrupted; -1 when nothing is to be resumed.
    int left_ = -1;
    /// The armed tick is the rest of an interrupted one: whole intervals come after it.
    bool resuming_ = false;
};

} // namespace yamanero
