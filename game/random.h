// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace yamanero {

/// The game's one source of chance: a uniform generator of r with 0 <= r < 1.
class Random {
public:
    virtual ~Random() = default;
    /// Reseeds from the clock.
    virtual void Randomize() = 0;
    /// The next r, 0 <= r < 1.
    virtual double Rnd() = 0;
};

/// A random integer from a to b: floor(r * (b - a + 1)) + a.
inline int RandomInt(Random& random, int a, int b)
{
    return static_cast<int>(std::floor(random.Rnd() * (b - a + 1))) + a;
}

} // namespace yamanero
