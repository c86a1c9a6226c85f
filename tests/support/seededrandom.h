// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random.h"
#include "scriptedrandom.h"

#include <cstdint>
#include <random>

namespace yamanero::test {

/// Chance for long unscripted play that a seed replays exactly: draws come from a Mersenne
/// twister, and about one in thirty-two is one of the two extremes, 0 or just below 1, so the
/// edges of every floor() come up often. Reseeding from the clock does nothing here.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine_(seed)
    {
    }

    void Randomize() override {}
    double Rnd() override
    {
        switch (engine_() % 64) {
        case 0:
            return 0.0;
        case 1:
            return kJustBelowOne;
        default:
            // 32 random bits over 2^32: exactly representable, never 1.
            return static_cast<double>(engine_()) / 4294967296.0;
        }
    }

private:
    std::mt19937 engine_;
};

} // namespace yamanero::test
