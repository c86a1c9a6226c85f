// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random.h"

#include <cstdint>
#include <random>

namespace yamanero {

/// The generator the game plays with: a 64-bit Mersenne twister seeded from the clock.
class ClockRandom : public Random {
public:
    ClockRandom();
    void Randomize() override;
    double Rnd() override;

    /// For tests of the generator itself: a fixed seed.
    void Seed(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace yamanero
