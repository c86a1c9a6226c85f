// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clockrandom.h"
#include "random.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace yamanero::test {

/// The largest draw the generator can give: just below 1.
inline const double kJustBelowOne = std::nextafter(1.0, 0.0);

/// The draw r that makes floor(r * n) come out as k: the middle of k's slot.
inline double DrawFor(int k, int n)
{
    return (k + 0.5) / n;
}

/// Where the draws come from once the script is used up, for long play that a seed replays.
struct Seeding {
    std::uint64_t seed = 0;
    /// About one draw in thirty-two is one of the two extremes, 0 or just below 1, so the edges
    /// of every floor() come up often.
    bool edges = true;
    /// Each reseed of the game restarts the generator from the seed plus the number of reseeds,
    /// so the clock's part in it is the only thing left out. Otherwise reseeding does nothing.
    bool reseed = false;
};

/// The one generator of the tests: the draws a test writes down in advance, then, where it asks,
/// a fixed draw or the game's own generator from a seed. It writes down what the game asked of it,
/// in order ('S' a reseed, 'D' a draw), so a test sees that a reseed comes first and how many draws
/// follow. A draw past the script with nothing behind it is a test failure (it throws), so an
/// unexpected draw never passes unnoticed.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> draws) { Queue(std::move(draws)); }
    explicit ScriptedRandom(Seeding seeding) { SetSeeding(seeding); }

    void Queue(std::vector<double> draws)
    {
        for (double r : draws)
            draws_.push_back(r);
    }
    /// When set, an empty script answers this instead of failing.
    void SetFallback(double r) { fallback_ = r; }
    /// When set, an empty script draws from the game's generator, seeded.
    void SetSeeding(Seeding seeding)
    {
        seeding_ = seeding;
        reseeds_ = 0;
        Reseed();
        edgeEngine_.seed(static_cast<std::uint32_t>(seeding.seed));
    }

    void Randomize() override
    {
        trace += 'S';
        if (seeding_ && seeding_->reseed) {
            ++reseeds_;
            Reseed();
        }
    }
    double Rnd() override
    {
        trace += 'D';
        if (!draws_.empty()) {
            const double r = draws_.front();
            draws_.pop_front();
            return r;
        }
        ++unscripted_;
        if (seeding_)
            return Seeded();
        if (fallback_)
            return *fallback_;
        throw std::logic_error("ScriptedRandom: no draw left in the script");
    }

    /// Draws still in the script.
    std::size_t Left() const { return draws_.size(); }
    /// Draws the script did not cover.
    int Unscripted() const { return unscripted_; }

    /// What the game asked, in order: 'S' for a reseed, 'D' for a draw.
    std::string trace;

private:
    void Reseed() { clock_.Seed(seeding_->seed + reseeds_); }
    double Seeded()
    {
        if (seeding_->edges) {
            switch (edgeEngine_() % 64) {
            case 0:
                return 0.0;
            case 1:
                return kJustBelowOne;
            default:
                break;
            }
        }
        return clock_.Rnd();
    }

    std::deque<double> draws_;
    std::optional<double> fallback_;
    std::optional<Seeding> seeding_;
    ClockRandom clock_;
    std::mt19937 edgeEngine_;
    std::uint64_t reseeds_ = 0;
    int unscripted_ = 0;
};

} // namespace yamanero::test
