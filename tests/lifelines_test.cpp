// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three lifelines and their markers, and the boxes of the menu commands.

#include "boxtexts.h"
#include "clockrandom.h"
#include "gamefixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace yamanero::test {
namespace {

// Plays a scripted game through the lifeline markers and the menu commands and compares the boxes,
// the window's look and the draws asked for. A typical test starts a game, queues the draws the
// lifeline should use, clicks, and then reads the recorded box, which also keeps the look behind
// it at that moment. Draws are used first in, first out, so those for a lifeline are queued after
// the start and in the order the lifeline asks for them. Parameterised rows carry the expected
// values, and snapshots taken before a click show what must stay unchanged.
const std::array<bool, 4> kAllVisible{true, true, true, true};

// The margin before each share in the survey box, which the poll test needs to find the number.
const std::string kIndent(13, ' ');

template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    // The name becomes part of the test's name, so rows may use only letters, digits and
    // underscores, with no name twice in a table.
    return info.param.name;
}

/// The friend's letter, read back from line 8 of the call.
std::string NamedLetter(const std::string& call)
{
    const std::vector<std::string> lines = LinesOf(call);
    const std::string lead = "Friend: I think it's ";
    // The line must be the lead, one letter and one closing character. Anything else returns the
    // whole call in a message no expected letter equals, so the failed comparison prints what was
    // said.
    if (lines.size() != 12 || !lines[7].starts_with(lead) || lines[7].size() != lead.size() + 2)
        return "(no letter in \"" + call + "\")";
    return lines[7].substr(lead.size(), 1);
}

std::string LastLine(const std::string& text)
{
    return LinesOf(text).back();
}

// ---------------------------------------------------------------------------------------------
// The markers

struct MarkerRow {
    const char* name;
    // Index of the marker: 0 for fifty-fifty, 1 for the friend, 2 for the audience.
    int marker;
    const char* title;
    // The draws the lifeline should use up, no more and no fewer.
    std::vector<double> draws;
    // The requests expected of the generator: "SD" is a reseed followed by one draw.
    const char* trace;
    // Makes a failing test print the row's name instead of the raw bytes of the struct.
    friend void PrintTo(const MarkerRow& row, std::ostream* os) { *os << row.name; }
};

// Later tests index this table by marker number, so the entry for marker n must stay at position
// n.
const MarkerRow kMarkers[] = {
    {"FiftyFifty", 0, "50-50", {}, ""},
    {"PhoneAFriend", 1, "Phone A Friend", {0.5}, "SD"},
    {"AskTheAudience", 2, "Ask The Audience", {0.1, 0.2, 0.3}, "SDDD"},
};

class MarkerFirstClick : public ::testing::TestWithParam<MarkerRow>, protected GameFixture {};

TEST_P(MarkerFirstClick, ShowsTheXBeforeItsLifelineSpeaksAndLeavesTheOthersBlank)
{
    const MarkerRow& row = GetParam();
    Start();
    // Starting the game leaves its own requests in the trace; clearing them lets the row's trace
    // be compared whole.
    random.trace.clear();
    random.Queue(row.draws);

    game.lblCross_Click(row.marker);

    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].title, row.title);
    EXPECT_EQ(view.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(view.boxes[0].icon, Icon::Information);
    std::array<std::string, 3> marked{};
    marked[row.marker] = "X";
    // This look was taken while the box was up, so an X in it proves the marker was set before the
    // box opened. The next check shows that it stays afterwards.
    EXPECT_EQ(view.boxes[0].look.crossText, marked);
    EXPECT_EQ(view.crossText, marked);
    EXPECT_EQ(random.trace, row.trace);
    // An empty script together with the matching trace shows that every queued draw went to this
    // lifeline.
    EXPECT_EQ(random.Left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerFirstClick, ::testing::ValuesIn(kMarkers), RowName<MarkerRow>);

class MarkerSecondClick : public ::testing::TestWithParam<MarkerRow>, protected GameFixture {};

TEST_P(MarkerSecondClick, OnlyWarnsThatTheLifelineIsUsed)
{
    const MarkerRow& row = GetParam();
    Start();
    random.Queue(row.draws);
    game.lblCross_Click(row.marker);
    // The snapshots are taken after the first use, so the X and its effects are part of what the
    // second click must leave alone.
    const Look look = LookOf(view);
    const auto state = ScalarsOf(game.State());
    const std::string trace = random.trace;

    game.lblCross_Click(row.marker);

    ASSERT_EQ(view.boxes.size(), 2u);
    EXPECT_EQ(view.boxes[1].text, texts::LifelineUsed());
    EXPECT_EQ(view.boxes[1].title, "Babala");
    EXPECT_EQ(view.boxes[1].buttons, Buttons::Ok);
    EXPECT_EQ(view.boxes[1].icon, Icon::Information);
    EXPECT_EQ(LookOf(view), look);
    EXPECT_EQ(ScalarsOf(game.State()), state);
    // The trace is compared whole: even a reseed with no draw after it would add an "S" and fail.
    EXPECT_EQ(random.trace, trace);
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerSecondClick, ::testing::ValuesIn(kMarkers), RowName<MarkerRow>);

struct OrderRow {
    const char* name;
    std::array<int, 3> markers;
    friend void PrintTo(const OrderRow& row, std::ostream* os) { *os << row.name; }
};

class MarkerOrder : public ::testing::TestWithParam<OrderRow>, protected GameFixture {};

TEST_P(MarkerOrder, AllThreeWorkOnOneQuestionEachMarkingOnlyItself)
{
    Start();
    const std::string question = view.questionText;
    // Marks pile up from click to click, so each comparison also shows that earlier X's stay and
    // later markers are still blank.
    std::array<std::string, 3> marked{};
    for (int marker : GetParam().markers) {
        random.Queue(kMarkers[marker].draws);
        // Counted afresh each time round, because every click must add exactly one box.
        const std::size_t before = view.boxes.size();

        game.lblCross_Click(marker);

        marked[marker] = "X";
        ASSERT_EQ(view.boxes.size(), before + 1);
        EXPECT_EQ(view.boxes.back().title, kMarkers[marker].title);
        EXPECT_EQ(view.crossText, marked);
    }
    EXPECT_EQ(game.State().intLevel, 0);
    EXPECT_EQ(view.questionText, question);
}

// Three markers can be used in six orders, and all six are listed.
INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerOrder,
    ::testing::Values(OrderRow{"FiftyFiftyPhoneAudience", {0, 1, 2}}, OrderRow{"FiftyFiftyAudiencePhone", {0, 2, 1}},
                      OrderRow{"PhoneFiftyFiftyAudience", {1, 0, 2}}, OrderRow{"PhoneAudienceFiftyFifty", {1, 2, 0}},
                      OrderRow{"AudienceFiftyFiftyPhone", {2, 0, 1}}, OrderRow{"AudiencePhoneFiftyFifty", {2, 1, 0}}),
    RowName<OrderRow>);

class Markers : public ::testing::Test, protected GameFixture {};

TEST_F(Markers, AreBlankAgainAfterPlayAgainAndDeadUntilTheNewSweepEnds)
{
    Start();
    for (int marker = 0; marker < 3; ++marker) {
        random.Queue(kMarkers[marker].draws);
        game.lblCross_Click(marker);
    }
    // The new game begins within the click on the wrong choice, so its draws and the Yes to
    // playing again must be queued before that click.
    QueueNewGame();
    view.QueueAnswers({Answer::Yes});
    Choose(WrongChoice());
    EXPECT_EQ(view.crossText, (std::array<std::string, 3>{}));

    // Twelve of the thirty ticks leave the new sweep under way, with no question up yet.
    Tick(12);
    const std::size_t boxes = view.boxes.size();
    for (int marker = 0; marker < 3; ++marker)
        game.lblCross_Click(marker);
    // A click during the sweep must neither mark nor open a box; a marker used up here would be
    // lost for the coming question.
    EXPECT_EQ(view.crossText, (std::array<std::string, 3>{}));
    EXPECT_EQ(view.boxes.size(), boxes);

    // Once the sweep is over the same click works again, which shows that the earlier clicks were
    // ignored and not saved up.
    EndSweep();
    game.lblCross_Click(0);
    EXPECT_EQ(view.crossText, (std::array<std::string, 3>{"X", "", ""}));
    EXPECT_EQ(view.boxes.back().title, "50-50");
}

// ---------------------------------------------------------------------------------------------
// Fifty-fifty

struct FiftyFiftyRow {
    const char* name;
    // Label that holds the right answer, 0 for A to 3 for D.
    int rightLabel;
    std::array<bool, 4> visibleAfter;
    friend void PrintTo(const FiftyFiftyRow& row, std::ostream* os) { *os << row.name; }
};

class FiftyFifty : public ::testing::TestWithParam<FiftyFiftyRow>, protected GameFixture {};

TEST_P(FiftyFifty, HidesTheFirstTwoWrongChoicesAfterItsBoxWithoutAnyDraw)
{
    const FiftyFiftyRow& row = GetParam();
    Start(row.rightLabel, 7);
    // Only the X and the hidden choices are altered in the copy, so comparing whole looks also
    // catches any other change to the window.
    Look expected = LookOf(view);
    expected.crossText[0] = "X";
    expected.choiceVisible = row.visibleAfter;
    const std::string trace = random.trace;

    game.lblCross_Click(0);

    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].text, texts::FiftyFifty());
    EXPECT_EQ(view.boxes[0].title, "50-50");
    EXPECT_EQ(view.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(view.boxes[0].icon, Icon::Information);
    // All four choices are still visible while the box is up: the hiding comes after the player
    // closes it.
    EXPECT_EQ(view.boxes[0].look.choiceVisible, kAllVisible);
    EXPECT_EQ(LookOf(view), expected);
    // An unchanged trace means neither a reseed nor a draw, so which choices go depends on the
    // question alone.
    EXPECT_EQ(random.trace, trace);
}

// Wrong choices go in the order A to D until two are gone. With the right answer on B, A goes, B
// is passed over and C goes. With it on C or D, A and B go, so both rows leave the same pair.
INSTANTIATE_TEST_SUITE_P(Lifelines, FiftyFifty,
                         ::testing::Values(FiftyFiftyRow{"RightOnAHidesBAndC", 0, {true, false, false, true}},
                                           FiftyFiftyRow{"RightOnBHidesAAndC", 1, {false, true, false, true}},
                                           FiftyFiftyRow{"RightOnCHidesAAndB", 2, {false, false, true, true}},
                                           FiftyFiftyRow{"RightOnDHidesAAndB", 3, {false, false, true, true}}),
                         RowName<FiftyFiftyRow>);

class FiftyFiftyLifeline : public ::testing::Test, protected GameFixture {};

TEST_F(FiftyFiftyLifeline, TakesAnAnswerDifferingFromTheRightOneOnlyInCaseForAWrongOne)
{
    Open(2);
    // The texts are replaced between opening the game and ending the sweep, so the question comes
    // up with them already in place.
    game.State().strRightAnswers[0][2] = "Mango";
    // Only the first letter's case sets "mango" apart from the right answer. A comparison that
    // ignored case would count both as right and spare the wrong one.
    game.State().strWrongAnswers[0][2] = {"mango", "Banana", "Papaya"};
    EndSweep(1);

    game.lblCross_Click(0);

    EXPECT_EQ(view.choiceVisible, (std::array<bool, 4>{false, true, false, true}));
}

TEST_F(FiftyFiftyLifeline, LeavesTheNextQuestionWithAllFourChoices)
{
    Start(0);
    game.lblCross_Click(0);
    // Without this check the test would also pass if fifty-fifty had hidden nothing at all.
    ASSERT_NE(view.choiceVisible, kAllVisible);

    AnswerRight(2, 4);

    EXPECT_EQ(view.choiceVisible, kAllVisible);
}

// ---------------------------------------------------------------------------------------------
// Ask the audience

struct PollRow {
    const char* name;
    std::vector<double> draws;
    // Percentages for A, B, C and D in that order, adding up to 100.
    std::array<int, 4> shares;
    friend void PrintTo(const PollRow& row, std::ostream* os) { *os << row.name; }
};

class AudiencePoll : public ::testing::TestWithParam<PollRow>, protected GameFixture {};

TEST_P(AudiencePoll, ShowsTheSevenLinesOfTheSurvey)
{
    const PollRow& row = GetParam();
    Start();
    // The survey may change nothing on the window but its own X; the choices stay as they were.
    Look expected = LookOf(view);
    expected.crossText[2] = "X";
    random.trace.clear();
    random.Queue(row.draws);

    game.lblCross_Click(2);

    ASSERT_EQ(view.boxes.size(), 1u);
    const auto& [a, b, c, d] = row.shares;
    EXPECT_EQ(view.boxes[0].text, texts::AudiencePoll(a, b, c, d));
    EXPECT_EQ(view.boxes[0].title, "Ask The Audience");
    EXPECT_EQ(view.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(view.boxes[0].icon, Icon::Information);
    // Three draws serve four choices, since D gets whatever is left.
    EXPECT_EQ(random.trace, "SDDD");
    EXPECT_EQ(LookOf(view), expected);
}

// Each draw is scaled by what is still left. In the first row A takes 5 of 100, B 60 of the
// remaining 95 and C 10 of the remaining 35, which leaves 25 for D. In the second A takes 99, and
// draws just below 1 on the single point left round down to 0, so it falls to D.
INSTANTIATE_TEST_SUITE_P(
    Lifelines, AudiencePoll,
    ::testing::Values(
        PollRow{"FiveOnA", {DrawFor(5, 100), DrawFor(60, 95), DrawFor(10, 35)}, {5, 60, 10, 25}},
        PollRow{"NinetyNineOnALeavesOneForD", {DrawFor(99, 100), kJustBelowOne, kJustBelowOne}, {99, 0, 0, 1}},
        PollRow{"NothingOnALetsBTakeNinetyNine", {0.0, kJustBelowOne, kJustBelowOne}, {0, 99, 0, 1}},
        PollRow{"AllDrawsZeroGiveEverythingToD", {0.0, 0.0, 0.0}, {0, 0, 0, 100}}),
    RowName<PollRow>);

TEST(AudiencePollOverManyGames, SharesAddUpToAHundredAndAverageAsTheyFallInTurn)
{
    FakeView view;
    // The game's own generator, reseeded at each poll as the game asks, but from a counter
    // instead of the clock so that a run can be repeated.
    ScriptedRandom random(Seeding{0x59414D414E45524FULL, false, true});
    // A named string, because the game keeps using the nickname it was given and refuses a
    // temporary.
    const std::string nickname = "Nene";
    Game game(view, random, nickname);

    constexpr int kPolls = 20000;
    std::array<double, 4> sums{};
    // Both starting values lie outside the range A can reach, 0 to 99, so the first poll replaces
    // them.
    int lowestA = 100;
    int highestA = -1;
    for (int poll = 0; poll < kPolls; ++poll) {
        // Called directly, not through the marker, which would only warn from the second click on.
        game.AskTheAudience();
        const std::vector<std::string> lines = LinesOf(view.boxes.back().text);
        ASSERT_EQ(lines.size(), 7u);
        std::array<int, 4> shares{};
        for (int i = 0; i < 4; ++i) {
            const std::string lead = kIndent + static_cast<char>('A' + i) + ": ";
            const std::string& line = lines[3 + i];
            ASSERT_TRUE(line.starts_with(lead) && line.ends_with("%")) << line;
            // stoi stops at the percent sign. Building the line again from the number then rejects
            // forms it would let through, such as "05%" or "5.0%".
            shares[i] = std::stoi(line.substr(lead.size()));
            ASSERT_EQ(line, lead + std::to_string(shares[i]) + "%");
            sums[i] += shares[i];
        }
        ASSERT_EQ(shares[0] + shares[1] + shares[2] + shares[3], 100);
        // A draw is always below 1, so A, B and C each round down to less than what is left, and
        // at least one point remains for D.
        ASSERT_GE(shares[3], 1);
        ASSERT_LE(*std::max_element(shares.begin(), shares.begin() + 3), 99);
        ASSERT_GE(*std::min_element(shares.begin(), shares.end()), 0);
        lowestA = std::min(lowestA, shares[0]);
        highestA = std::max(highestA, shares[0]);
    }
    EXPECT_EQ(std::count(random.trace.begin(), random.trace.end(), 'S'), kPolls);
    // Forced extremes are switched off in the seeding, as they would bend the averages, so 0 and
    // 99 must come from ordinary draws. At one chance in a hundred each, missing either in 20000
    // polls is practically impossible.
    EXPECT_EQ(lowestA, 0);
    EXPECT_EQ(highestA, 99);
    // Standard errors over 20000 polls are about 0.2 (A), 0.15 (B) and 0.1 (C, D); the bounds
    // are at least seven of them wide.
    EXPECT_NEAR(sums[0] / kPolls, 49.5, 1.5);
    // A averages 49.5 and leaves 50.5. B can take up to one less than what is left, so it averages
    // (50.5 - 1) / 2 = 24.75 and leaves 25.75. C then averages (25.75 - 1) / 2 = 12.375, and D
    // keeps the other 13.375.
    EXPECT_NEAR(sums[1] / kPolls, 24.75, 1.0);
    EXPECT_NEAR(sums[2] / kPolls, 12.375, 0.75);
    EXPECT_NEAR(sums[3] / kPolls, 13.375, 0.75);
}

// ---------------------------------------------------------------------------------------------
// Phone a friend

struct FriendRow {
    const char* name;
    // Which of the three kinds of friend answers; the kind sets both the threshold and the lowest
    // confidence.
    int kind;
    double total;
    int level;
    // A wrong guess costs one more draw, to choose among the three wrong letters.
    bool guessesWrong;
    friend void PrintTo(const FriendRow& row, std::ostream* os) { *os << row.name; }
};

class FriendsLetter : public ::testing::TestWithParam<FriendRow>, protected GameFixture {};

TEST_P(FriendsLetter, IsRightUpToTheFriendsThresholdAndAWrongOneAboveIt)
{
    const FriendRow& row = GetParam();
    Start(2);
    GameState& s = game.State();
    // Friend, total and level are written straight into the state, so a threshold can be tested
    // without playing up to it.
    s.intFriend = static_cast<std::int16_t>(row.kind);
    s.dblTotalWin = row.total;
    s.intLevel = static_cast<std::int16_t>(row.level);
    random.trace.clear();
    if (row.guessesWrong)
        random.Queue({DrawFor(1, 3)});
    // The confidence draw comes last. When the friend guesses wrong, the letter's draw has to be
    // ahead of it in the script.
    random.Queue({0.0});

    game.lblCross_Click(1);

    ASSERT_EQ(view.boxes.size(), 1u);
    // The right answer is on C, so the wrong letters are A, B and D; slot 1, counted from 0, is B.
    EXPECT_EQ(NamedLetter(view.boxes[0].text), row.guessesWrong ? "B" : "C");
    EXPECT_EQ(random.trace, row.guessesWrong ? "SDD" : "SD");
}

// The threshold itself still gets the right letter: kind three is right at 20000 and wrong at
// 30000, kind two right at 500000 and wrong at 1000000. Kind one fails only at 2000001, more than
// the top prize, a total that only a state set by hand reaches here.
INSTANTIATE_TEST_SUITE_P(Lifelines, FriendsLetter,
                         ::testing::Values(FriendRow{"KindOneOnTheLastQuestion", 1, 1000000, 14, false},
                                           FriendRow{"KindOneAtTwoMillion", 1, 2000000, 14, false},
                                           FriendRow{"KindOneAboveTwoMillion", 1, 2000001, 14, true},
                                           FriendRow{"KindTwoBelowFiveHundredThousand", 2, 300000, 12, false},
                                           FriendRow{"KindTwoAtFiveHundredThousand", 2, 500000, 13, false},
                                           FriendRow{"KindTwoAtOneMillion", 2, 1000000, 14, true},
                                           FriendRow{"KindThreeBelowTwentyThousand", 3, 10000, 5, false},
                                           FriendRow{"KindThreeAtTwentyThousand", 3, 20000, 6, false},
                                           FriendRow{"KindThreeAtThirtyThousand", 3, 30000, 7, true}),
                         RowName<FriendRow>);

struct WrongGuessRow {
    const char* name;
    // Position among the three wrong choices in letter order, counted from 0.
    int slot;
    const char* letter;
    // The percentage the friend should state; the test works the draw back from it.
    int confidence;
    friend void PrintTo(const WrongGuessRow& row, std::ostream* os) { *os << row.name; }
};

class FriendsWrongGuess : public ::testing::TestWithParam<WrongGuessRow>, protected GameFixture {};

TEST_P(FriendsWrongGuess, DrawsTheWrongLetterFirstAndMayNameAHiddenChoice)
{
    const WrongGuessRow& row = GetParam();
    Start(0, 0, 10, 3);
    // 30000 is above the third kind's threshold, which forces a wrong guess.
    game.State().dblTotalWin = 30000;
    game.lblCross_Click(0); // hides B and C
    // The letter is drawn first, then the confidence, which is 30 plus a number from 0 to 99 for
    // this kind. For an expected 72 the second draw is the middle of slot 42.
    random.Queue({DrawFor(row.slot, 3), DrawFor(row.confidence - 30, 100)});

    game.lblCross_Click(1);

    const std::string call = view.boxes.back().text;
    EXPECT_EQ(NamedLetter(call), row.letter);
    EXPECT_EQ(LastLine(call), "Friend: I'm " + std::to_string(row.confidence) + "% sure.");
}

// With the right answer on A the wrong slots are B, C and D. Fifty-fifty has already hidden B and
// C, yet the first two rows expect the friend to name them, so guesses are not limited to visible
// choices.
INSTANTIATE_TEST_SUITE_P(Lifelines, FriendsWrongGuess,
                         ::testing::Values(WrongGuessRow{"FirstWrongSlotNamesHiddenB", 0, "B", 35},
                                           WrongGuessRow{"SecondWrongSlotNamesHiddenC", 1, "C", 72},
                                           WrongGuessRow{"ThirdWrongSlotNamesD", 2, "D", 101}),
                         RowName<WrongGuessRow>);

struct ConfidenceRow {
    const char* name;
    int kind;
    // The raw draw, given at its two extremes to reach both ends of the range.
    double r;
    int confidence;
    friend void PrintTo(const ConfidenceRow& row, std::ostream* os) { *os << row.name; }
};

class FriendsConfidence : public ::testing::TestWithParam<ConfidenceRow>, protected GameFixture {};

TEST_P(FriendsConfidence, RunsFromTheBaseToNinetyNineAboveItUncapped)
{
    const ConfidenceRow& row = GetParam();
    Start(0, 0, 10, row.kind);
    // One draw is enough because at the first question each kind names the right letter; a wrong
    // guess would take this draw for its letter and need another.
    random.Queue({row.r});

    game.lblCross_Click(1);

    EXPECT_EQ(LastLine(view.boxes.back().text), "Friend: I'm " + std::to_string(row.confidence) + "% sure.");
}

// The stated figure is the kind's base plus the draw times 100, rounded down. A draw of 0 gives
// the base itself, and one just below 1 adds 99: 80 becomes 179, with no cap at 100.
INSTANTIATE_TEST_SUITE_P(Lifelines, FriendsConfidence,
                         ::testing::Values(ConfidenceRow{"KindOneAtLeast80", 1, 0.0, 80},
                                           ConfidenceRow{"KindOneUpTo179", 1, kJustBelowOne, 179},
                                           ConfidenceRow{"KindTwoAtLeast60", 2, 0.0, 60},
                                           ConfidenceRow{"KindTwoUpTo159", 2, kJustBelowOne, 159},
                                           ConfidenceRow{"KindThreeAtLeast30", 3, 0.0, 30},
                                           ConfidenceRow{"KindThreeUpTo129", 3, kJustBelowOne, 129}),
                         RowName<ConfidenceRow>);

struct CallRow {
    const char* name;
    int level;
    bool fiftyFiftyFirst;
    // Worth of the rung being played for, as plain digits.
    const char* currentValue;
    // The words about the next rung with their leading space; empty on the top level, where there
    // is none.
    const char* nextRungPiece;
    friend void PrintTo(const CallRow& row, std::ostream* os) { *os << row.name; }
};

class FriendsCall : public ::testing::TestWithParam<CallRow>, protected GameFixture {};

// The game reads the nickname it was given whenever the friend is called, so it must be one that
// lives on: a temporary does not compile, and a nickname changed after the game was built is the
// one the call reads.
static_assert(std::is_constructible_v<Game, GameView&, Random&, std::string&>);
static_assert(std::is_constructible_v<Game, GameView&, Random&, const std::string&>);
// An rvalue string is refused, as the game would be left referring to a string that is already
// gone.
static_assert(!std::is_constructible_v<Game, GameView&, Random&, std::string>);
static_assert(!std::is_constructible_v<Game, GameView&, Random&, const std::string>);
// A literal would turn into a temporary string on the way in, so it has to be refused as well.
static_assert(!std::is_constructible_v<Game, GameView&, Random&, const char*>);

TEST_P(FriendsCall, ReadsOutTheTwelveLines)
{
    const CallRow& row = GetParam();
    // Set after the fixture has built the game, so the call shows the name is read when needed.
    // The outer spaces must come through untrimmed.
    nickname = "  Nene dela Cruz  ";
    Start(1, 6, 10, 1);
    ClimbTo(row.level);
    if (row.fiftyFiftyFirst)
        game.lblCross_Click(0);
    Look expected = LookOf(view);
    expected.crossText[1] = "X";
    const GameState& s = game.State();
    const std::string question = s.strQuestions[s.intLevel][s.intQuestionNo];
    // Makes sure the question looked up in the state is the one on screen before it is used to
    // build the expected call.
    ASSERT_EQ(question, view.questionText);
    // Taken after any fifty-fifty, so the first row shows that hidden choices are still read out
    // to the friend with their texts.
    const std::array<std::string, 4> captions = view.choiceText;
    // Slot 37 on top of the first kind's base of 80 gives the 117 expected below.
    random.Queue({DrawFor(37, 100)});

    game.lblCross_Click(1);

    // The first question's right answer is on B, each later one's on the label of its level's
    // number modulo 4 (ClimbTo); the first kind of friend always names it.
    const std::string rightLetter(1, static_cast<char>('A' + (row.level == 0 ? 1 : row.level % 4)));
    const std::string call
        = texts::PhoneCall(nickname, row.currentValue, row.nextRungPiece, question, captions, rightLetter, "117");
    const AskedBox& box = view.boxes.back();
    EXPECT_EQ(box.text, call);
    EXPECT_EQ(box.title, "Phone A Friend");
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.icon, Icon::Information);
    EXPECT_EQ(LookOf(view), expected);
}

// Level 4 is rung index 10, worth 10000, with 20000 next, and its right answer is on A since 4 % 4
// is 0. Level 14 is the top rung, so the next-rung piece is empty, and 14 % 4 puts the right
// answer on C.
INSTANTIATE_TEST_SUITE_P(Lifelines, FriendsCall,
                         ::testing::Values(CallRow{"OnTheFirstQuestionWithTwoChoicesHidden", 0, true, "1000",
                                                   " papunta sa P2000"},
                                           CallRow{"OnTheFifthQuestion", 4, false, "10000", " papunta sa P20000"},
                                           CallRow{"OnTheLastQuestionWithNoRungAbove", 14, false, "2000000", ""}),
                         RowName<CallRow>);

// ---------------------------------------------------------------------------------------------
// The menu commands

struct ExitRow {
    const char* name;
    int ticks; ///< ticks of the sweep before Exit; 30 puts the first question up
    friend void PrintTo(const ExitRow& row, std::ostream* os) { *os << row.name; }
};

class ExitCommand : public ::testing::TestWithParam<ExitRow>, protected GameFixture {};

TEST_P(ExitCommand, SwitchesTheTimerOffAndClosesWithoutAWord)
{
    const ExitRow& row = GetParam();
    Open();
    // Queued for the question that ends the sweep. After only 10 ticks it is still unused, so a
    // question coming up after Exit would find a draw ready and show itself in the trace.
    random.Queue({DrawFor(0, 4)});
    Tick(row.ticks);
    const std::string question = view.questionText;
    const std::string trace = random.trace;

    game.mnuexit_Click();

    EXPECT_FALSE(view.timerEnabled);
    // Exactly one close, and no box asking the player to confirm it.
    EXPECT_EQ(view.closeCount, 1);
    EXPECT_TRUE(game.Closed());
    EXPECT_TRUE(view.boxes.empty());

    // A tick still on its way changes nothing: no question comes up after Exit.
    Tick(30);
    // Both checks are needed: the text shows that no question appeared, the trace that none was
    // even drawn.
    EXPECT_EQ(view.questionText, question);
    EXPECT_EQ(random.trace, trace);
}

INSTANTIATE_TEST_SUITE_P(Menu, ExitCommand,
                         ::testing::Values(ExitRow{"DuringTheSweep", 10}, ExitRow{"WhileAQuestionWaits", 30}),
                         RowName<ExitRow>);

struct AboutRow {
    const char* name;
    // A pointer to the menu handler, so one test body serves both commands.
    void (Game::*command)();
    std::size_t lineCount;
    std::vector<std::pair<std::size_t, std::string>> fixedLines; ///< 1-based line, exact text
    // 1-based lines that must be empty; every line not listed must have some text.
    std::vector<std::size_t> emptyLines;
    std::vector<std::pair<std::size_t, std::size_t>> leadingSpaces; ///< 1-based line, exactly that many
    // 1-based lines that must end in " and " with its trailing space, which is easily lost in
    // editing.
    std::vector<std::size_t> endingInAndSpace;
    std::string (*text)(); ///< the whole text, our own lines included
    friend void PrintTo(const AboutRow& row, std::ostream* os) { *os << row.name; }
};

class AboutBox : public ::testing::TestWithParam<AboutRow>, protected GameFixture {
protected:
    // Runs the row's command once and compares everything around it with snapshots taken just
    // before, so it can be called at any point of a game. A failed ASSERT leaves only this method,
    // and the calling test goes on.
    void ExpectTheBoxAndNoChange()
    {
        const AboutRow& row = GetParam();
        const Look look = LookOf(view);
        const auto state = ScalarsOf(game.State());
        const std::string trace = random.trace;
        const std::size_t before = view.boxes.size();

        (game.*row.command)();

        ASSERT_EQ(view.boxes.size(), before + 1);
        const AskedBox& box = view.boxes.back();
        EXPECT_EQ(box.title, "About The Author");
        EXPECT_EQ(box.buttons, Buttons::Ok);
        EXPECT_EQ(box.icon, Icon::Information);
        // The whole text is compared with the expected one first. The checks below then hold its
        // layout to the row's own figures, so a slip made in both texts alike can still be caught.
        EXPECT_EQ(box.text, row.text());
        const std::vector<std::string> lines = LinesOf(box.text);
        // This has to stop the method on a mismatch, because the line numbers below index straight
        // into the lines.
        ASSERT_EQ(lines.size(), row.lineCount) << box.text;
        for (const auto& [line, text] : row.fixedLines)
            EXPECT_EQ(lines[line - 1], text) << "line " << line;
        // Goes over every line and not just the listed ones, so a stray empty line fails as surely
        // as a missing one.
        for (std::size_t line = 1; line <= lines.size(); ++line) {
            const bool empty = std::find(row.emptyLines.begin(), row.emptyLines.end(), line) != row.emptyLines.end();
            EXPECT_EQ(lines[line - 1].empty(), empty) << "line " << line << ": \"" << lines[line - 1] << "\"";
        }
        // The position of the first character that is not a space equals the number of leading
        // spaces: a line indented by 17 gives 17.
        for (const auto& [line, spaces] : row.leadingSpaces)
            EXPECT_EQ(lines[line - 1].find_first_not_of(' '), spaces) << "line " << line;
        for (std::size_t line : row.endingInAndSpace)
            EXPECT_TRUE(lines[line - 1].ends_with(" and ")) << "line " << line << ": \"" << lines[line - 1] << "\"";

        EXPECT_EQ(LookOf(view), look);
        EXPECT_EQ(ScalarsOf(game.State()), state);
        EXPECT_EQ(random.trace, trace);
    }
};

TEST_P(AboutBox, ShowsItsLinesAndChangesNothingDuringTheSweepOrAQuestion)
{
    Open();
    // Seven ticks in, the sweep is running and no question is up, so the box must leave a half-lit
    // ladder as it is.
    Tick(7);
    {
        SCOPED_TRACE("during the sweep");
        ExpectTheBoxAndNoChange();
    }
    EndSweep(2);
    AnswerRight(3, 1);
    // Using fifty-fifty first gives the second round an X, hidden choices and one more box to
    // preserve, which is why boxes are counted from a starting number.
    game.lblCross_Click(0);
    {
        SCOPED_TRACE("during a question");
        ExpectTheBoxAndNoChange();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, AboutBox,
    ::testing::Values(AboutRow{"Acknowledgment",
                               &Game::mnuAcknowledgment_Click,
                               5,
                               {{1, "The author would like to extend his utmost gratitude to the following persons:"},
                                {5, "inspiring me to make this beta application possible."}},
                               {2},
                               {{1, 0}, {3, 0}, {4, 0}, {5, 0}},
                               {3, 4},
                               &texts::Acknowledgment},
                      AboutRow{"AboutTheAuthor",
                               &Game::mnuAuthor_Click,
                               7,
                               {{1, "Yamanero Game Application - Version 1"}},
                               {2, 6},
                               {{1, 0}, {3, 0}, {4, 0}, {5, 17}, {7, 40}},
                               {},
                               &texts::AboutTheAuthor}),
    RowName<AboutRow>);

} // namespace
} // namespace yamanero::test
