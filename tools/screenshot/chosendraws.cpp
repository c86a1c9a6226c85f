// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chosendraws.h"

#include <utility>

namespace yamanero {

ChosenDraws::ChosenDraws(std::vector<double> draws)
    : draws_(std::move(draws))
{
}

double ChosenDraws::Rnd()
{
    if (next_ == draws_.size()) {
        ranOut_ = true;
        return 0;
    }
    return draws_[next_++];
}

double ChosenDraws::Pick(int k, int n)
{
    // The middle of k's share of [0, 1).
    return (k + 0.5) / n;
}

} // namespace yamanero
