// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random.h"

#include <cstddef>
#include <vector>

namespace yamanero {

/// Chance with every draw chosen in advance, so the game comes to the same moment every time.
/// Reseeding does nothing. A draw past the end of the list gives 0 and is remembered, so a game
/// that asks for more than was planned is noticed rather than pictured.
class ChosenDraws : public Random {
public:
    explicit ChosenDraws(std::vector<double> draws);

    void Randomize() override {}
    double Rnd() override;

    bool RanOut() const { return ranOut_; }
    std::size_t Left() const { return draws_.size() - next_; }

    /// The draw that makes a choice of one of n things come out as k (counting from 0).
    static double Pick(int k, int n);

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
    bool ranOut_ = false;
};

} // namespace yamanero
