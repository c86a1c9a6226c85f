// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockrandom.h"

#include <chrono>

namespace yamanero {

ClockRandom::ClockRandom()
{
    Randomize();
}

void ClockRandom::Randomize()
{
    // Two reseeds within one clock tick must not replay the same draws, so a counter is mixed in.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now) ^ (++reseeds_ * 0x9E3779B97F4A7C15ULL));
}

void ClockRandom::Seed(std::uint64_t seed)
{
    engine_.seed(seed);
}

double ClockRandom::Rnd()
{
    // The top 53 bits as a fraction: exactly uniform on [0, 1) and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace yamanero
