// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timerticks.h"

#include <QTimer>

namespace yamanero {

void TimerTicks::Drive(QTimer& timer, std::function<void()> tick)
{
    QObject::connect(&timer, &QTimer::timeout, &timer, std::move(tick));
}

} // namespace yamanero
