// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random.h"

#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

namespace yamanero::test {

/// A generator whose draws the test writes down in advance. Running out of draws is a test
/// failure (it throws), so an unexpected draw never passes unnoticed.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> draws) { Queue(std::move(draws)); }

    void Queue(std::vector<double> draws)
    {
        for (double r : draws)
            draws_.push_back(r);
    }
    /// When set, an empty script answers this instead of failing (for long unscripted play).
    void SetFallback(double r)
    {
        fallback_ = r;
        hasFallback_ = true;
    }

    void Randomize() override {}
    double Rnd() override
    {
        if (draws_.empty()) {
            if (hasFallback_)
                return fallback_;
            throw std::logic_error("ScriptedRandom: no draw left in the script");
        }
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }

    std::size_t Left() const { return draws_.size(); }

private:
    std::deque<double> draws_;
    double fallback_ = 0;
    bool hasFallback_ = false;
};

/// The draw r that makes floor(r * n) come out as k: the middle of k's slot.
inline double DrawFor(int k, int n)
{
    return (k + 0.5) / n;
}

/// The largest draw the generator can give: just below 1.
inline const double kJustBelowOne = std::nextafter(1.0, 0.0);

} // namespace yamanero::test
