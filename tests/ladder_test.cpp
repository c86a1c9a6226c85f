// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladder.h"

#include <gtest/gtest.h>

namespace yamanero {
namespace {

// Holds the prize ladder to values written out by hand. A row for each rung goes through one
// parameterised test, which looks the rung up by index and takes its amount from text to number
// and back. Single tests cover the step from level to rung, the colour numbers and the money text.
// The tests share no changing state, so they can run in any order.
struct LadderRow {
    int rung;
    const char* caption;
    const char* valueText;
    double value;
    Colour colour;
};

class LadderTable : public ::testing::TestWithParam<LadderRow> {};

// Each rung shows its caption as written (spaces counted), carries its amount as plain digits,
// and is worth exactly that amount.
TEST_P(LadderTable, RungHasItsCaptionValueAndColour)
{
    const LadderRow& row = GetParam();
    const Rung& rung = kLadder.at(row.rung);
    EXPECT_EQ(rung.caption, row.caption);
    EXPECT_EQ(rung.valueText, row.valueText);
    // Exact comparison is sound here: whole numbers of this size are held exactly in a double.
    EXPECT_EQ(ValueOfText(rung.valueText), row.value);
    EXPECT_EQ(rung.textColour, row.colour);
    // The round trip, "50000" to 50000 and back to "50000", keeps a rung's own text and the money
    // text in the same form.
    EXPECT_EQ(MoneyText(ValueOfText(rung.valueText)), row.valueText);
}

// The number in a caption is 15 minus the rung index, so index 5 reads 10. Numbers below ten are
// padded with two leading spaces, and index 1 has two trailing ones. White falls on indexes 0, 5
// and 10, the rest are orange.
INSTANTIATE_TEST_SUITE_P(Ladder, LadderTable,
                         ::testing::Values(LadderRow{0, "15   P2 MILLION", "2000000", 2000000, Colour::White},
                                           LadderRow{1, "14   P1 MILLION  ", "1000000", 1000000, Colour::Orange},
                                           LadderRow{2, "13   P500,000", "500000", 500000, Colour::Orange},
                                           LadderRow{3, "12   P300,000", "300000", 300000, Colour::Orange},
                                           LadderRow{4, "11   P200,000", "200000", 200000, Colour::Orange},
                                           LadderRow{5, "10   P100,000", "100000", 100000, Colour::White},
                                           LadderRow{6, "  9   P50,000", "50000", 50000, Colour::Orange},
                                           LadderRow{7, "  8   P40,000", "40000", 40000, Colour::Orange},
                                           LadderRow{8, "  7   P30,000", "30000", 30000, Colour::Orange},
                                           LadderRow{9, "  6   P20,000", "20000", 20000, Colour::Orange},
                                           LadderRow{10, "  5   P10,000", "10000", 10000, Colour::White},
                                           LadderRow{11, "  4   P5,000", "5000", 5000, Colour::Orange},
                                           LadderRow{12, "  3   P3,000", "3000", 3000, Colour::Orange},
                                           LadderRow{13, "  2   P2,000", "2000", 2000, Colour::Orange},
                                           LadderRow{14, "  1   P1,000", "1000", 1000, Colour::Orange}),
                         [](const ::testing::TestParamInfo<LadderRow>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which "rung" plus the index satisfies.
                             return "rung" + std::to_string(info.param.rung);
                         });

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
