// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#include <thread>
#endif

namespace yamanero::test {

/// Window tests run on the offscreen platform unless told otherwise, so that one started by hand
/// works as it does under ctest. A window test calls it from its initMain(), before Qt starts.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
#if defined(__SANITIZE_ADDRESS__)
    // GCC 12's leak checker misreads the main thread's share of a loaded library's thread-local
    // storage (the JPEG decoder's) in a process that never started a thread, and its tracer
    // crashes at exit. The window no longer needs Qt's thread pool, so a window test may start
    // none: under the sanitizers it starts and ends one thread before Qt does anything.
    std::thread([] {}).join();
#endif
}

} // namespace yamanero::test
