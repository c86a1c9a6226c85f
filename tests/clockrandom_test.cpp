// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clockrandom.h"
#include "scriptedrandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace yamanero {
namespace {

// Checks ClockRandom's own draws, then the mapping of a draw onto whole numbers by RandomInt. The
// range test uses a fixed seed, so every run sees the same 100000 values. The RandomInt cases
// replace the generator with a scripted one that hands out a chosen r, which makes both ends of a
// range reachable.
TEST(ClockRandom, DrawsStayAtOrAboveZeroAndBelowOne)
{
    ClockRandom random;
    random.Seed(12345);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Spread over the whole range, not stuck in a corner of it.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

// Nothing delays the loop, so the 50 reseeds fall close together in time. One repeated first draw
// would leave the set at 49.
TEST(ClockRandom, ReseedingTwiceInARowGivesDifferentDraws)
{
    ClockRandom random;
    std::set<double> firsts;
    for (int i = 0; i < 50; ++i) {
        random.Randomize();
        firsts.insert(random.Rnd());
    }
    EXPECT_EQ(firsts.size(), 50u);
}

// Each run of the game and each new game draw from the clock, never from a fixed start: two
// generators made one after the other, and a reseed after a fixed seed, do not replay its draws.
TEST(ClockRandom, EveryGeneratorAndEveryReseedStartsFromTheClock)
{
    ClockRandom first, second;
    EXPECT_NE(first.Rnd(), second.Rnd());

    ClockRandom fixed;
    fixed.Seed(12345);
    const double replayed = fixed.Rnd();
    fixed.Seed(12345);
    fixed.Randomize();
    EXPECT_NE(fixed.Rnd(), replayed);
}

struct IntDraw {
    double r;
    int a;
    int b;
    int expected;
};

class RandomIntEdges : public ::testing::TestWithParam<IntDraw> {};

// floor(r * (b - a + 1)) + a at the two ends of r.
TEST_P(RandomIntEdges, GivesTheEndOfTheRange)
{
    const IntDraw& d = GetParam();
    test::ScriptedRandom random(std::vector<double>{d.r});
    EXPECT_EQ(RandomInt(random, d.a, d.b), d.expected);
}

// For 1 to 3, r just below one gives floor(just under 3) + 1 = 3, never 4.
INSTANTIATE_TEST_SUITE_P(Edges, RandomIntEdges,
                         ::testing::Values(IntDraw{0.0, 0, 9, 0}, IntDraw{test::kJustBelowOne, 0, 9, 9},
                                           IntDraw{0.0, 0, 10, 0}, IntDraw{test::kJustBelowOne, 0, 10, 10},
                                           IntDraw{0.0, 1, 3, 1}, IntDraw{test::kJustBelowOne, 1, 3, 3},
                                           IntDraw{0.0, 1, 4, 1}, IntDraw{test::kJustBelowOne, 1, 4, 4},
                                           IntDraw{0.0, 0, 99, 0}, IntDraw{test::kJustBelowOne, 0, 99, 99}));

} // namespace
} // namespace yamanero
