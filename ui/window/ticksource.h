// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QTimer;

namespace yamanero {

/// Where the ticks of the window's timer come from. The window switches its timer on and off and
/// holds it while a box is up; the tick source decides when a tick of the running timer arrives,
/// and every tick goes to the one handler the window gives it.
class TickSource {
public:
    virtual ~TickSource() = default;
    /// From now on each tick of timer, while it runs, calls tick.
    virtual void Drive(QTimer& timer, std::function<void()> tick) = 0;
};

} // namespace yamanero
