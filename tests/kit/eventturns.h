// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timebounds.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

namespace yamanero::test {

/// Lets the event loop go round turns times, each until a call queued at its start has run:
/// posted events go in order, so whatever was queued before it (a screen reader's deferred press,
/// a turn of a zero-interval timer) has had its turn by then. For "nothing came of it" checks,
/// which have no state of their own to wait for. False if the loop never got there.
inline bool LetQueuedCallsRun(int turns = 1)
{
    for (int turn = 0; turn < turns; ++turn) {
        bool reached = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&reached] { return reached; }, Bound()))
            return false;
    }
    return true;
}

} // namespace yamanero::test
