// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <algorithm>

namespace yamanero::test {

/// How many times longer than on a real CPU a test may wait for a state here:
/// YAMANERO_TEST_TIME_SCALE, a whole number the build was configured with (ctest hands it to every
/// test, and multiplies every TIMEOUT by it), raised where the system emulates its CPU. 1 unset.
inline int TimeScale()
{
    static const int scale = std::max(1, qEnvironmentVariableIntValue("YAMANERO_TEST_TIME_SCALE"));
    return scale;
}

/// The bound, in ms, a test waits within for a state: ms on a real CPU (Qt Test's own 5 s unless
/// given), times the scale.
inline int Bound(int ms = 5000)
{
    return ms * TimeScale();
}

} // namespace yamanero::test
