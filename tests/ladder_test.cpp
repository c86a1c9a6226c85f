// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladder.h"
#include "prizes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace yamanero {
namespace {

// The rungs' captions as the rules write them, the top rung first, one line for each five rungs
// (spaces counted: the P1 MILLION rung ends in two).
constexpr std::array<const char*, kRungCount> kCaptions{
    "15   P2 MILLION", "14   P1 MILLION  ", "13   P500,000", "12   P300,000", "11   P200,000",
    "10   P100,000",   "  9   P50,000",     "  8   P40,000", "  7   P30,000", "  6   P20,000",
    "  5   P10,000",   "  4   P5,000",      "  3   P3,000",  "  2   P2,000",  "  1   P1,000",
};

class LadderTable : public ::testing::TestWithParam<int> {};

// Each rung shows its caption as written, carries its amount as plain digits and is worth exactly
// that amount; the rungs of the fifth, tenth and fifteenth questions are white, the rest orange.
TEST_P(LadderTable, RungHasItsCaptionValueAndColour)
{
    const int index = GetParam();
    const Rung& rung = kLadder.at(index);
    EXPECT_EQ(rung.caption, kCaptions.at(index));
    EXPECT_EQ(rung.valueText, test::kRungValues.at(index));
    EXPECT_EQ(ValueOfText(rung.valueText), test::ValueOf(test::kRungValues.at(index)));
    EXPECT_EQ(rung.textColour, index % 5 == 0 ? Colour::White : Colour::Orange);
    EXPECT_EQ(MoneyText(ValueOfText(rung.valueText)), rung.valueText);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LadderTable, ::testing::Range(0, kRungCount),
                         [](const ::testing::TestParamInfo<int>& info) { return "rung" + std::to_string(info.param); });

TEST(Ladder, LevelZeroIsTheBottomRungAndLevelFourteenTheTop)
{
    // Levels count up while rung indexes count down: 14 - 4 gives 10.
    EXPECT_EQ(RungOfLevel(0), 14);
    EXPECT_EQ(RungOfLevel(4), 10);
    EXPECT_EQ(RungOfLevel(14), 0);
}

TEST(Colours, HoldTheirBlueGreenRedValues)
{
    // Blue sits in the highest of the three bytes and red in the lowest. Orange, 33023, is 128 *
    // 256 + 255, so green is 128 and red 255; navy, 4194304, is 64 * 65536, so only blue is set.
    EXPECT_EQ(static_cast<std::uint32_t>(Colour::Navy), 4194304u);
    EXPECT_EQ(static_cast<std::uint32_t>(Colour::Red), 255u);
    EXPECT_EQ(static_cast<std::uint32_t>(Colour::Orange), 33023u);
    EXPECT_EQ(static_cast<std::uint32_t>(Colour::Yellow), 65535u);
    EXPECT_EQ(static_cast<std::uint32_t>(Colour::White), 16777215u);
    EXPECT_EQ(RedOf(Colour::Orange), 255);
    EXPECT_EQ(GreenOf(Colour::Orange), 128);
    EXPECT_EQ(BlueOf(Colour::Orange), 0);
    EXPECT_EQ(BlueOf(Colour::Navy), 64);
    EXPECT_EQ(RedOf(Colour::Navy), 0);
}

TEST(MoneyText, WritesPlainDigitsWithoutSeparatorsOrDecimals)
{
    EXPECT_EQ(MoneyText(0), "0");
    EXPECT_EQ(MoneyText(5000), "5000");
    // Seven digits matter: a stream's default six-digit precision would write this as 2e+06.
    EXPECT_EQ(MoneyText(2000000), "2000000");
}

} // namespace
} // namespace yamanero
