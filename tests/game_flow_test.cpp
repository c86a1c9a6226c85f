// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The course of a game: the new game and its sweep, the answers put on the choices, the verdict
// on a click, the cash-out check and the play-again question.

#include "boxtexts.h"
#include "gamefixture.h"
#include "openinglook.h"
#include "questionbank.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace yamanero::test {
namespace {

// Drives the game's handlers through a shared fixture that holds the game, its view and a scripted
// random source, then compares the view, the state and the record of random calls with fixed
// expectations. Draws and box answers are queued before the tick or click that uses them, because
// a single click can run through confirmation, check offer, verdict and restart. Rungs are
// numbered from the top, so the question of level n lights rung 14 - n. The random trace gains an
// S for a reseed and a D for a draw, which lets a test prove the order of random calls or that
// none was made.
const std::array<std::string, 4> kBareCaptions{"A.", "B.", "C.", "D."};
const std::array<bool, 4> kAllVisible{true, true, true, true};
const std::array<std::string, 3> kBlankMarkers{};

// Passed to INSTANTIATE_TEST_SUITE_P to build test names from the row's own name field. GoogleTest
// accepts only ASCII letters, digits and underscores there, and the names must be unique within a
// suite, so a new row needs a name of that kind.
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// Maps a choice index to its letter by offset from 'A': 0 gives "A" and 3 gives "D". The index
// must lie within 0 to 3 for the result to name a choice.
std::string Letter(int choice)
{
    return std::string(1, static_cast<char>('A' + choice));
}

// Collects the red rungs of a recorded Look in ascending order, the counterpart of view.RedRungs()
// for a moment that has passed. Returning the whole list lets a comparison with a one-element
// vector fail both when no rung is lit and when a second one is.
std::vector<int> RedRungsOf(const Look& look)
{
    std::vector<int> red;
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (look.levelBackColour[rung] == Colour::Red)
            red.push_back(rung);
    }
    return red;
}

// Checks the question put before an answer is judged once the total has reached 10000. Its title
// has no full stop, unlike the "Yamanero." of the boxes that end a game.
void ExpectConfirmation(const AskedBox& box)
{
    EXPECT_EQ(box.text, texts::FinalAnswer());
    EXPECT_EQ(box.title, "Yamanero");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.icon, Icon::None);
}

// ---------------------------------------------------------------------------------------------
// New game

class NewGame : public ::testing::Test, protected GameFixture {};

TEST(WelcomeText, GreetsAndNamesTheGameMasterWithTheirSpacing)
{
    EXPECT_EQ(WelcomeText(), texts::Welcome());
}

// Dirties the view and the state by hand first, so that a field the load forgot to reset would
// keep its old value and fail. The reference s stays valid across Open because the game resets its
// state in place.
TEST_F(NewGame, ResetsTheWindowAndTheStateLeftByAnEarlierGame)
{
    view.questionText = "an old question";
    view.totalText = "50000";
    view.crossText = {"X", "X", "X"};
    view.timerEnabled = false;
    view.levelBackColour[0] = Colour::Red;
    GameState& s = game.State();
    s.blnPlaying = true;
    s.blnCheckOffered = true;
    s.dblTotalWin = 50000;
    s.intLevel = 9;
    s.intSweepRung = 3;
    s.blnClimbing = false;

    Open(4, 6, 2);

    EXPECT_EQ(view.questionText, texts::Welcome());
    EXPECT_EQ(view.totalText, "0");
    EXPECT_EQ(view.crossText, kBlankMarkers);
    EXPECT_TRUE(view.timerEnabled);
    EXPECT_EQ(view.levelBackColour[0], Colour::Navy);
    EXPECT_FALSE(s.blnPlaying);
    EXPECT_FALSE(s.blnCheckOffered);
    EXPECT_EQ(s.dblTotalWin, 0);
    EXPECT_EQ(s.intLevel, 0);
    // The sweep starts at the bottom rung, 14, and climbs towards 0, so both the rung and the
    // direction must be restored or a second game would begin its sweep halfway.
    EXPECT_EQ(s.intSweepRung, 14);
    EXPECT_TRUE(s.blnClimbing);
    EXPECT_TRUE(view.boxes.empty());
}

// Calls Form_Load directly so that the queue holds exactly this test's three draws. With slot
// middles, 3.5/11 is about 0.318; used for the question number out of 10 it would give 3 and not
// 7, so a swapped order shows up in the values.
TEST_F(NewGame, ReseedsThenDrawsQuestionNumberCheckRungAndFriendInThatOrder)
{
    // Slot middles that give different values under any other order of the three draws.
    random.Queue({DrawFor(7, 10), DrawFor(3, 11), DrawFor(1, 3)});
    game.Form_Load();

    // One reseed comes before the three draws, and none comes between them.
    EXPECT_EQ(random.trace, "SDDD");
    EXPECT_EQ(game.State().intQuestionNo, 7);
    EXPECT_EQ(game.State().intCheckRung, 3);
    // Friend kinds count from 1, so the middle slot, index 1 of 3, becomes kind 2.
    EXPECT_EQ(game.State().intFriend, 2);
}

// Compares every level and question number with the built-in bank. ASSERT stops at the first
// mismatch, and the streamed level/number tells which entry it was.
TEST_F(NewGame, FillsTheBankTablesFromTheBuiltInBank)
{
    Open();
    const Bank& bank = BuiltInBank();
    const GameState& s = game.State();
    for (int level = 0; level < kBankLevels; ++level) {
        for (int number = 0; number < kBankQuestionsPerLevel; ++number) {
            const BankEntry& entry = bank[level][number];
            ASSERT_EQ(s.strQuestions[level][number], entry.question) << level << "/" << number;
            ASSERT_EQ(s.strRightAnswers[level][number], entry.right) << level << "/" << number;
            for (int slot = 0; slot < kWrongSlots; ++slot)
                ASSERT_EQ(s.strWrongAnswers[level][number][slot], entry.wrong[slot]) << level << "/" << number;
        }
    }
}

// One random value fed to all four draws, with the result expected of each. The ranges differ:
// question number 0 to 9, check rung 0 to 10, friend 1 to 3 and right label 0 to 3.
struct DrawEdgeRow {
    const char* name;
    double r;
    int questionNo;
    int checkRung;
    int friendKind;
    int rightLabel;
    // GoogleTest finds PrintTo by argument-dependent lookup and prints the row by name in failure
    // messages; without it the struct would be shown as raw bytes.
    friend void PrintTo(const DrawEdgeRow& row, std::ostream* os) { *os << row.name; }
};

class DrawEdges : public ::testing::TestWithParam<DrawEdgeRow>, protected GameFixture {};

TEST_P(DrawEdges, GiveTheEndsOfEachRange)
{
    const DrawEdgeRow& row = GetParam();
    // Four draws are queued although loading uses three: the fourth places the right answer when
    // the sweep ends, which is why the test ticks on to 30 before looking at the label.
    random.Queue({row.r, row.r, row.r, row.r});
    game.Form_Load();
    Tick(30);

    EXPECT_EQ(game.State().intQuestionNo, row.questionNo);
    EXPECT_EQ(game.State().intCheckRung, row.checkRung);
    EXPECT_EQ(game.State().intFriend, row.friendKind);
    EXPECT_EQ(RightChoice(), row.rightLabel);
    EXPECT_EQ(game.State().strRightLetter, Letter(row.rightLabel));
}

// The row just below a half shows that draws are floored, not rounded: times 10 gives 4.99..., so
// 4; times 11 gives 5.49..., so 5; times 3 gives 1.49..., so 1 and friend 2; times 4 gives
// 1.99..., so label 1.
INSTANTIATE_TEST_SUITE_P(
    NewGame, DrawEdges,
    ::testing::Values(DrawEdgeRow{"RZeroGivesTheLowestOfEach", 0.0, 0, 0, 1, 0},
                      DrawEdgeRow{"RJustBelowOneGivesTheHighestOfEach", kJustBelowOne, 9, 10, 3, 3},
                      DrawEdgeRow{"RJustBelowAHalfRoundsDown", std::nextafter(0.5, 0.0), 4, 5, 2, 1}),
    RowName<DrawEdgeRow>);

// ---------------------------------------------------------------------------------------------
// The intro sweep

struct SweepRow {
    const char* name;
    int ticks;
    int redRung;
    bool questionShown;
    friend void PrintTo(const SweepRow& row, std::ostream* os) { *os << row.name; }
};

class SweepTicks : public ::testing::TestWithParam<SweepRow>, protected GameFixture {};

TEST_P(SweepTicks, LightOneRungAndShowTheQuestionOnlyAtTheEnd)
{
    const SweepRow& row = GetParam();
    Open(6);
    // This draw picks the right answer's label and is used at tick 30. In the shorter rows it
    // stays queued, and the trace check below confirms that nothing took it early.
    random.Queue({DrawFor(2, 4)});
    Tick(row.ticks);

    EXPECT_EQ(view.RedRungs(), std::vector<int>{row.redRung});
    EXPECT_EQ(view.questionText, row.questionShown ? std::string(BuiltInBank()[0][6].question) : texts::Welcome());
    // The timer stops on the tick that shows the question, so the sweep cannot run on into play.
    EXPECT_EQ(view.timerEnabled, !row.questionShown);
    EXPECT_EQ(game.State().blnPlaying, row.questionShown);
    // The question adds its own reseed and a single draw, for the right label; its number was
    // already drawn when the game loaded.
    EXPECT_EQ(random.trace, row.questionShown ? "SDDDSD" : "SDDD");
}

// The rows sit on the turning points: the first tick, the top, the first step down, the return to
// the bottom and the extra tick there that brings the question.
INSTANTIATE_TEST_SUITE_P(Sweep, SweepTicks,
                         ::testing::Values(SweepRow{"TickOneLightsTheBottomRung", 1, 14, false},
                                           SweepRow{"TickFifteenLightsTheTopRung", 15, 0, false},
                                           SweepRow{"TickSixteenTurnsBackDown", 16, 1, false},
                                           SweepRow{"TickTwentyNineIsBackAtTheBottom", 29, 14, false},
                                           SweepRow{"TickThirtyShowsTheFirstQuestion", 30, 14, true}),
                         RowName<SweepRow>);

class Sweep : public ::testing::Test, protected GameFixture {};

// Walks the sweep tick by tick, where the parameterised rows only sample it. The top rung must not
// be lit twice when the direction turns.
TEST_F(Sweep, LightsExactlyOneRungEveryTickAndTheTopRungForOneTickOnly)
{
    Open();
    random.Queue({DrawFor(0, 4)});
    int ticksOnTop = 0;
    for (int tick = 1; tick <= 30; ++tick) {
        Tick();
        // Ticks 1 to 15 climb from rung 14 to rung 0, and ticks 16 to 29 descend from 1 to 14.
        // Tick 30 would give 15, past the last rung, so min holds it at 14 while the question
        // appears.
        const int expected = tick <= 15 ? 15 - tick : std::min(tick - 15, 14);
        ASSERT_EQ(view.RedRungs(), std::vector<int>{expected}) << "tick " << tick;
        ticksOnTop += view.levelBackColour[0] == Colour::Red ? 1 : 0;
    }
    EXPECT_EQ(ticksOnTop, 1);
}

// A named action on the game, stored as a plain function pointer. The lambdas given for it must
// therefore capture nothing and reach the game through their parameter.
struct PlayerMove {
    const char* name;
    void (*act)(Game&);
    friend void PrintTo(const PlayerMove& move, std::ostream* os) { *os << move.name; }
};

class SweepIgnores : public ::testing::TestWithParam<PlayerMove>, protected GameFixture {};

TEST_P(SweepIgnores, EveryPressAndClickOfThePlayer)
{
    Open();
    game.State().intChoice = 3;
    // Tries the moves before the first tick and again after 20 ticks, when the light is on its way
    // down at rung 5. The snapshots are taken after ticking, so the sweep's own changes do not
    // count as a reaction to the player.
    for (int ticks : {0, 20}) {
        Tick(ticks);
        const Look before = LookOf(view);
        const auto state = ScalarsOf(game.State());
        const std::string trace = random.trace;

        GetParam().act(game);

        EXPECT_EQ(LookOf(view), before) << "after tick " << ticks;
        EXPECT_EQ(ScalarsOf(game.State()), state) << "after tick " << ticks;
        // A handler could draw a number and leave no other mark; comparing the trace catches that,
        // and with it a shift of the draws that follow.
        EXPECT_EQ(random.trace, trace) << "after tick " << ticks;
        EXPECT_TRUE(view.boxes.empty()) << "after tick " << ticks;
    }

    // The sweep itself is none the worse: the first question comes at tick 30.
    EndSweep(1);
    EXPECT_TRUE(game.State().blnPlaying);
    EXPECT_EQ(RightChoice(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, SweepIgnores,
    ::testing::Values(PlayerMove{"PressesOnTheChoices",
                                 [](Game& g) {
                                     for (int i = 0; i < 4; ++i)
                                         g.lblChoices_MouseDown(i);
                                 }},
                      PlayerMove{"ClicksOnTheChoices",
                                 [](Game& g) {
                                     for (int i = 0; i < 4; ++i) {
                                         g.lblChoices_MouseDown(i);
                                         g.lblChoices_Click(i);
                                     }
                                 }},
                      PlayerMove{"ClicksOnTheFiftyFiftyMarker", [](Game& g) { g.lblCross_Click(0); }},
                      PlayerMove{"ClicksOnThePhoneMarker", [](Game& g) { g.lblCross_Click(1); }},
                      PlayerMove{"ClicksOnTheAudienceMarker", [](Game& g) { g.lblCross_Click(2); }}),
    RowName<PlayerMove>);

// ---------------------------------------------------------------------------------------------
// The answers on the choices

struct PlacementRow {
    // One position of the right answer and where the wrong ones must land. They fill the remaining
    // labels from left to right, so with the right answer on B, wrong answers 0, 1 and 2 go to A,
    // C and D.
    const char* name;
    int rightLabel;
    std::array<int, 3> wrongLabels; ///< where wrong answers 0, 1, 2 go
    std::array<std::string, 3> wrongLetters;
    friend void PrintTo(const PlacementRow& row, std::ostream* os) { *os << row.name; }
};

class Placement : public ::testing::TestWithParam<PlacementRow>, protected GameFixture {};

TEST_P(Placement, PutsTheRightAnswerOnItsLabelAndTheWrongOnesInLabelOrder)
{
    const PlacementRow& row = GetParam();
    Open(8);
    // Answers of every kind of character in the question's place: only a to z become capitals.
    GameState& s = game.State();
    const std::string right = "Jose Rizal's 'Noli'";
    const std::array<std::string, 3> wrong{"bonifacio", "Aguinaldo 1898", "mabini-2 (o)"};
    const std::array<std::string, 3> wrongInCapitals{"BONIFACIO", "AGUINALDO 1898", "MABINI-2 (O)"};
    // The answers must be replaced between Open, which fills the tables from the bank, and the end
    // of the sweep, which reads them. Indexes 0 and 8 are the first level and the question number
    // given to Open.
    s.strRightAnswers[0][8] = right;
    for (int slot = 0; slot < 3; ++slot)
        s.strWrongAnswers[0][8][slot] = wrong[slot];
    // Hides all choices beforehand, so the visibility check at the end proves that showing a
    // question brings them back.
    view.choiceVisible = {false, false, false, false};
    EndSweep(row.rightLabel);

    EXPECT_EQ(view.choiceText[row.rightLabel], Letter(row.rightLabel) + ". JOSE RIZAL'S 'NOLI'");
    // The caption holds the answer in capitals while the tag keeps its original spelling. Judging
    // relies on that exact text, so the two must not be merged.
    EXPECT_EQ(view.choiceTag[row.rightLabel], right);
    EXPECT_EQ(s.strRightAnswer, right);
    EXPECT_EQ(s.strRightLetter, Letter(row.rightLabel));
    for (int slot = 0; slot < 3; ++slot) {
        const int label = row.wrongLabels[slot];
        EXPECT_EQ(view.choiceText[label], Letter(label) + ". " + wrongInCapitals[slot]) << "slot " << slot;
        EXPECT_EQ(view.choiceTag[label], wrong[slot]) << "slot " << slot;
        EXPECT_EQ(s.strWrongLetters[slot], row.wrongLetters[slot]) << "slot " << slot;
    }
    EXPECT_EQ(s.strWrongLetters[3], "");
    EXPECT_EQ(view.choiceVisible, kAllVisible);
}

INSTANTIATE_TEST_SUITE_P(Presentation, Placement,
                         ::testing::Values(PlacementRow{"RightOnA", 0, {1, 2, 3}, {"B", "C", "D"}},
                                           PlacementRow{"RightOnB", 1, {0, 2, 3}, {"A", "C", "D"}},
                                           PlacementRow{"RightOnC", 2, {0, 1, 3}, {"A", "B", "D"}},
                                           PlacementRow{"RightOnD", 3, {0, 1, 2}, {"A", "B", "C"}}),
                         RowName<PlacementRow>);

class Presentation : public ::testing::Test, protected GameFixture {
protected:
    /// The letter, the dot and these spaces, then the answer with nothing between: as many
    /// characters again as the answer has.
    void ExpectSpacesAfterTheDot(const std::string& spaces)
    {
        for (int i = 0; i < 4; ++i) {
            const std::string head = Letter(i) + "." + spaces;
            EXPECT_EQ(view.choiceText[i].substr(0, head.size()), head) << "choice " << i;
            // The prefix check alone would accept too many spaces, since "A.  X" also begins with
            // "A. ". The length settles it: for a five-letter answer and one space the caption
            // must have 3 + 5 characters, and a second space would make it 9.
            EXPECT_EQ(view.choiceText[i].size(), head.size() + view.choiceTag[i].size()) << "choice " << i;
        }
    }
};

TEST_F(Presentation, PutsOneSpaceAfterTheDotOnAGamesFirstQuestionAndTwoOnLaterOnes)
{
    Start(0, 1);
    ExpectSpacesAfterTheDot(" ");
    AnswerRight(1, 2);
    ExpectSpacesAfterTheDot("  ");
    AnswerRight(2, 5);
    ExpectSpacesAfterTheDot("  ");

    // The three draws of the new game are queued before the click, because the Yes makes the game
    // restart inside it. At this point the total is 2000, so no confirmation comes first and the
    // one Yes goes to the play-again question.
    QueueNewGame();
    view.QueueAnswers({Answer::Yes});
    Choose(WrongChoice());
    // After the restart the captions are bare until the sweep ends; the ASSERT makes sure the
    // spacing checked next belongs to the new question.
    ASSERT_EQ(view.choiceText, kBareCaptions);
    EndSweep(3);
    ExpectSpacesAfterTheDot(" ");
}

// Guards against trimming or changing the case of an answer on its way from the table to the tag
// or to the comparison. Either would break the match for an answer such as "square ".
TEST_F(Presentation, KeepsATrailingSpaceAndLowerCaseInTheTagAndJudgesSuchAnAnswerRight)
{
    Open(4);
    GameState& s = game.State();
    s.strRightAnswers[0][4] = "square ";
    s.strWrongAnswers[0][4] = {"circle", "Triangle ", "HEXAGON"};
    EndSweep(1);

    EXPECT_EQ(view.choiceTag[1], "square ");
    EXPECT_EQ(view.choiceText[1], "B. SQUARE ");
    EXPECT_EQ(s.strRightAnswer, "square ");
    EXPECT_EQ(view.choiceTag[2], "Triangle ");
    EXPECT_EQ(view.choiceText[2], "C. TRIANGLE ");
    EXPECT_EQ(view.choiceText[0], "A. CIRCLE");

    // A right answer moves straight on to the next question, which uses one draw for its number
    // and one for its right label; both must be waiting before the click.
    random.Queue({DrawFor(0, 10), DrawFor(0, 4)});
    Choose(1);
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].text, texts::RightAnswer("1000"));
    EXPECT_EQ(view.totalText, "1000");
}

// ---------------------------------------------------------------------------------------------
// Judgement

class Judgement : public ::testing::Test, protected GameFixture {};

// Plays all fifteen levels with no lifeline used, so no check is offered on the way. Levels 0 to
// 13 share the loop; the last one is handled apart because it ends the game instead of leading to
// another question.
TEST_F(Judgement, AWholeGameClimbsToTheJackpotWithTheTotalAfterEveryAnswer)
{
    const std::array<std::string, 15> totals{"1000",   "2000",   "3000",   "5000",    "10000",
                                             "20000",  "30000",  "40000",  "50000",   "100000",
                                             "200000", "300000", "500000", "1000000", "2000000"};
    Start(0, 0);
    for (int level = 0; level < 14; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::size_t before = view.boxes.size();
        const std::string question = view.questionText;
        const std::string trace = random.trace;
        // Gives 3, 0, 7, 4, 1 and so on. Consecutive values differ, so a question number left over
        // from the previous level would be noticed.
        const int nextQuestion = (level * 7 + 3) % 10;

        AnswerRight((level + 1) % 4, nextQuestion);

        const auto boxes = BoxesSince(before);
        // The confirmation depends on the total before the click. Level 4 brings it to 10000, so
        // level 5 is the first to ask.
        const bool confirmationAsked = level >= 5;
        ASSERT_EQ(boxes.size(), confirmationAsked ? 2u : 1u);
        if (confirmationAsked)
            ExpectConfirmation(boxes[0]);
        EXPECT_EQ(boxes.back().text, texts::RightAnswer(totals[level]));
        EXPECT_EQ(boxes.back().title, "Yamanero");
        EXPECT_EQ(boxes.back().buttons, Buttons::Ok);
        EXPECT_EQ(boxes.back().icon, Icon::Information);
        // The new total is up while "Tama!" is; the question and the light move only after it.
        const Look& atTama = view.boxes.back().look;
        EXPECT_EQ(atTama.totalText, totals[level]);
        EXPECT_EQ(atTama.questionText, question);
        // The box records the look at the moment it was shown. At level 0 the light is still on
        // rung 14 behind it and stands on rung 13 once the click is done.
        EXPECT_EQ(RedRungsOf(atTama), std::vector<int>{14 - level});

        EXPECT_EQ(view.totalText, totals[level]);
        EXPECT_EQ(view.RedRungs(), std::vector<int>{13 - level});
        EXPECT_EQ(game.State().intLevel, level + 1);
        EXPECT_EQ(game.State().intQuestionNo, nextQuestion);
        EXPECT_EQ(view.questionText, BuiltInBank()[level + 1][nextQuestion].question);
        EXPECT_EQ(RightChoice(), (level + 1) % 4);
        EXPECT_EQ(view.choiceTag[RightChoice()], BuiltInBank()[level + 1][nextQuestion].right);
        // Moving on costs a reseed and a draw for the question number, then another reseed and
        // draw for the right label. Taking the tail from the old length leaves out earlier calls.
        EXPECT_EQ(random.trace.substr(trace.size()), "SDSD");
    }

    const std::size_t before = view.boxes.size();
    const std::string trace = random.trace;
    // Yes confirms the answer and No declines another game. The answers are used in the order the
    // boxes appear.
    view.QueueAnswers({Answer::Yes, Answer::No});
    Choose(RightChoice());

    const auto boxes = BoxesSince(before);
    ASSERT_EQ(boxes.size(), 2u);
    ExpectConfirmation(boxes[0]);
    EXPECT_EQ(boxes[1].text, texts::Jackpot());
    EXPECT_EQ(boxes[1].title, "Yamanero.");
    EXPECT_EQ(boxes[1].buttons, Buttons::YesNo);
    EXPECT_EQ(boxes[1].icon, Icon::None);
    EXPECT_EQ(boxes[1].look.totalText, totals[14]);
    // There is no rung above the top one, so the light stays at 0, and the unchanged trace below
    // shows that no further question was drawn.
    EXPECT_EQ(view.RedRungs(), std::vector<int>{0});
    EXPECT_EQ(random.trace, trace);
}

TEST_F(Judgement, NoToTheConfirmationTurnsTheChoiceOrangeAndLeavesTheQuestionOpen)
{
    Start();
    // Level 5 is the first with a total of 10000, and so the first where the confirmation can be
    // refused.
    ClimbTo(5);
    const int wrong = WrongChoice();
    game.lblChoices_MouseDown(wrong);
    // The snapshot is taken after the press, when the choice is already yellow and recorded as the
    // pressed one. The refusal may then change one thing only, that choice's colour back to
    // orange; state, total and question must match exactly.
    Look expected = LookOf(view);
    expected.choiceColour[wrong] = Colour::Orange;
    const auto state = ScalarsOf(game.State());
    const std::string trace = random.trace;
    const std::size_t boxes = view.boxes.size();

    view.QueueAnswers({Answer::No});
    game.lblChoices_Click(wrong);

    ASSERT_EQ(view.boxes.size(), boxes + 1);
    ExpectConfirmation(view.boxes.back());
    EXPECT_EQ(LookOf(view), expected);
    EXPECT_EQ(ScalarsOf(game.State()), state);
    EXPECT_EQ(random.trace, trace);

    // Another choice may be clicked.
    AnswerRight();
    EXPECT_EQ(view.boxes.back().text, "Tama!");
    EXPECT_EQ(game.State().intLevel, 6);
}

// A press paints a choice and records its index, and the next press overwrites the index without
// repainting the earlier choice. The click later turns back just the choice it was made on, so B
// and C stay yellow here.
TEST_F(Judgement, APressReleasedOutsideStaysYellowAndOnlyTheLastPressedTurnsBack)
{
    Start(0);
    game.lblChoices_MouseDown(1);
    EXPECT_EQ(view.choiceColour[1], Colour::Yellow);
    EXPECT_EQ(game.State().intChoice, 1);
    game.lblChoices_MouseDown(2);
    EXPECT_EQ(view.choiceColour[1], Colour::Yellow);
    EXPECT_EQ(view.choiceColour[2], Colour::Yellow);
    EXPECT_EQ(game.State().intChoice, 2);
    EXPECT_TRUE(view.boxes.empty());

    // A holds the right answer, so this click leads to a new question. The second draw puts its
    // right answer on B, which makes the later click on D a wrong one.
    random.Queue({DrawFor(0, 10), DrawFor(1, 4)});
    Choose(0);
    const std::array<Colour, 4> onlyAAndDBack{Colour::Orange, Colour::Yellow, Colour::Yellow, Colour::Orange};
    EXPECT_EQ(view.choiceColour, onlyAAndDBack);

    // A wrong answer on D and the restart after it turn only D back, too.
    QueueNewGame();
    view.QueueAnswers({Answer::Yes});
    Choose(3);
    // Neither the pressed index nor the leftover yellow of B and C is touched by the restart, so
    // code that runs after a new game cannot assume all choices are orange.
    EXPECT_EQ(game.State().intChoice, 3);
    EXPECT_EQ(view.choiceColour, onlyAAndDBack);
}

// A level, the total reached there and the part of it kept after a wrong answer. The kept part
// steps at 10000 and 100000: a total of 50000 falls back to 10000, and 1000000 falls back to
// 100000.
struct WrongAnswerRow {
    const char* name;
    int level;
    const char* total;
    const char* takeHome; ///< nullptr: nothing is won
    friend void PrintTo(const WrongAnswerRow& row, std::ostream* os) { *os << row.name; }
};

class WrongAnswer : public ::testing::TestWithParam<WrongAnswerRow>, protected GameFixture {};

TEST_P(WrongAnswer, NamesTheRightChoiceAndWhatGoesHome)
{
    const WrongAnswerRow& row = GetParam();
    Start(2, 1);
    ClimbTo(row.level);
    // Ties the row's level to its total, so that a mistake in the table stops the test here and
    // does not surface as a puzzling box text.
    ASSERT_EQ(view.totalText, row.total);
    const std::string rightCaption = view.choiceText[RightChoice()];
    const int wrong = WrongChoice();
    const std::string trace = random.trace;

    // From level 5 on the first box is the confirmation and needs its own Yes. Without it the No
    // meant for the play-again question would refuse the confirmation, and the answer would never
    // be judged.
    if (row.level >= 5)
        view.QueueAnswers({Answer::Yes});
    view.QueueAnswers({Answer::No});
    Choose(wrong);

    const AskedBox& box = view.boxes.back();
    if (row.takeHome)
        EXPECT_EQ(box.text, texts::WrongWithPrize(rightCaption, row.takeHome));
    else
        EXPECT_EQ(box.text, texts::WrongWithNothing(rightCaption));
    EXPECT_EQ(box.title, "Yamanero.");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.icon, Icon::None);
    // Behind the box the pressed choice is orange again and the question is still in play.
    const Look& atBox = view.boxes.back().look;
    // The colour is turned back before the box opens. A taken check differs: there the pressed
    // choice is still yellow behind the box.
    EXPECT_EQ(atBox.choiceColour[wrong], Colour::Orange);
    EXPECT_EQ(RedRungsOf(atBox), std::vector<int>{14 - row.level});
    EXPECT_EQ(view.totalText, row.total);
    EXPECT_EQ(random.trace, trace);
}

INSTANTIATE_TEST_SUITE_P(Judgement, WrongAnswer,
                         ::testing::Values(WrongAnswerRow{"AtZeroNothingIsWon", 0, "0", nullptr},
                                           WrongAnswerRow{"AtP5000NothingIsWon", 4, "5000", nullptr},
                                           WrongAnswerRow{"AtP10000TenThousandGoesHome", 5, "10000", "10000"},
                                           WrongAnswerRow{"AtP50000TenThousandGoesHome", 9, "50000", "10000"},
                                           WrongAnswerRow{"AtP100000AHundredThousandGoesHome", 10, "100000", "100000"},
                                           WrongAnswerRow{"AtP1000000AHundredThousandGoesHome", 14, "1000000",
                                                          "100000"}),
                         RowName<WrongAnswerRow>);

// A set of answers, an optional change made after they are on the choices, and the caption the box
// must name. With the right answer on A, the three wrong ones land on B, C and D in order.
struct NamingRow {
    const char* name;
    std::array<std::string, 3> wrongAnswers; ///< the right answer is "Mango", on A
    void (*beforeTheClick)(GameFixture&);
    int clicked;
    const char* namedCaption;
    friend void PrintTo(const NamingRow& row, std::ostream* os) { *os << row.name; }
};

class RightCaption : public ::testing::TestWithParam<NamingRow>, protected GameFixture {};

// Judging and naming compare differently: the verdict needs an exact match, while the search for
// the caption ignores case and keeps going after a match. A tag that differs only in case is
// therefore judged wrong and yet can be named as right.
TEST_P(RightCaption, IsFoundIgnoringCaseTheLastMatchWinning)
{
    const NamingRow& row = GetParam();
    Open(5);
    game.State().strRightAnswers[0][5] = "Mango";
    game.State().strWrongAnswers[0][5] = row.wrongAnswers;
    EndSweep(0);
    // Runs after the sweep, because showing the question writes the tags and would overwrite a
    // change made earlier.
    row.beforeTheClick(*this);

    view.QueueAnswers({Answer::No});
    Choose(row.clicked);

    EXPECT_EQ(view.boxes.back().text, texts::WrongWithNothing(row.namedCaption));
}

// In the first row D carries "mango": clicking it is wrong, yet the search passes "Mango" on A and
// ends on D, so the box names the clicked choice itself. In the last row A's tag no longer matches
// and no caption is found, so the box names nothing.
INSTANTIATE_TEST_SUITE_P(Judgement, RightCaption,
                         ::testing::Values(NamingRow{"TheLastOfTwoMatchesIsNamedAndTheOtherCaseIsJudgedWrong",
                                                     {"Banana", "Papaya", "mango"},
                                                     [](GameFixture&) {},
                                                     3,
                                                     "D. MANGO"},
                                           NamingRow{"ATagDifferingFromTheRightAnswerOnlyInCaseIsNamed",
                                                     {"Banana", "Papaya", "Guava"},
                                                     [](GameFixture& f) { f.view.choiceTag[0] = "MANGO"; },
                                                     1,
                                                     "A. MANGO"},
                                           NamingRow{"AChoiceHiddenByFiftyFiftyIsSearchedToo",
                                                     {"mango", "Banana", "Papaya"},
                                                     [](GameFixture& f) { f.game.lblCross_Click(0); },
                                                     3,
                                                     "B. MANGO"},
                                           NamingRow{"NoMatchingTagNamesNothing",
                                                     {"Banana", "Papaya", "Guava"},
                                                     [](GameFixture& f) { f.view.choiceTag[0] = "Mangga"; },
                                                     1,
                                                     ""}),
                         RowName<NamingRow>);

// ---------------------------------------------------------------------------------------------
// The cash-out check

struct CheckRow {
    int checkRung;
    const char* amount;
    friend void PrintTo(const CheckRow& row, std::ostream* os) { *os << "rung " << row.checkRung; }
};

// Runs a whole game for every check rung that can be drawn, 0 to 10, and counts the offers over
// all fifteen levels.
class CheckOffer : public ::testing::TestWithParam<CheckRow>, protected GameFixture {};

TEST_P(CheckOffer, ComesOnceOnTheQuestionOfItsRungAndADeclinedOfferLetsTheAnswerBeJudged)
{
    const CheckRow& row = GetParam();
    // Turns the rung into the level whose question lights it: rung 10 is level 4, rung 0 is level
    // 14.
    const int offerLevel = 14 - row.checkRung;
    Start(0, 0, row.checkRung);
    // The offer requires all three markers to be used, so they are marked before the first answer;
    // then the rung alone decides when it comes.
    MarkLifelinesUsed();

    int offers = 0;
    for (int level = 0; level <= 14; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const bool confirmationAsked = game.State().dblTotalWin >= 10000;
        const bool offered = level == offerLevel;
        const std::size_t before = view.boxes.size();
        // Read before the click, so the flag is still false on the offer's own level and true from
        // the next one on.
        EXPECT_EQ(game.State().blnCheckOffered, level > offerLevel);
        // The answers are queued in the order the boxes open: confirmation, check offer and, at
        // level 14, the play-again question. Swapping the first two would refuse the confirmation
        // and take the check.
        if (confirmationAsked)
            view.QueueAnswers({Answer::Yes});
        if (offered)
            view.QueueAnswers({Answer::No});
        if (level < 14)
            random.Queue({DrawFor(0, 10), DrawFor(level % 4, 4)});
        else
            view.QueueAnswers({Answer::No});
        Choose(RightChoice());

        const auto boxes = BoxesSince(before);
        for (const AskedBox& box : boxes)
            offers += box.text.starts_with("Rovelio: Eto ang check") ? 1 : 0;
        if (!offered)
            continue;
        // The offer follows the confirmation when there is one. On rung 10 the total is 5000, so
        // the offer is box 0; from rung 9 up it is box 1.
        const std::size_t at = confirmationAsked ? 1 : 0;
        ASSERT_EQ(boxes.size(), at + 2);
        EXPECT_EQ(boxes[at].text, texts::CheckOffer(row.amount));
        EXPECT_EQ(boxes[at].title, "Yamanero");
        EXPECT_EQ(boxes[at].buttons, Buttons::YesNo);
        EXPECT_EQ(boxes[at].icon, Icon::None);
        // Declined: the answer is judged straight after.
        EXPECT_TRUE(boxes[at + 1].text.starts_with(level < 14 ? "Tama!" : "Congratulations! You just won the jackpot"));
    }
    EXPECT_EQ(offers, 1);
}

// The amount offered is the total already won, not the prize of the open question: rung 10 is
// level 4, reached with 5000. These rows have no name field, so the lambda builds one, such as
// Rung10OffersP5000.
INSTANTIATE_TEST_SUITE_P(Check, CheckOffer,
                         ::testing::Values(CheckRow{10, "5000"}, CheckRow{9, "10000"}, CheckRow{8, "20000"},
                                           CheckRow{7, "30000"}, CheckRow{6, "40000"}, CheckRow{5, "50000"},
                                           CheckRow{4, "100000"}, CheckRow{3, "200000"}, CheckRow{2, "300000"},
                                           CheckRow{1, "500000"}, CheckRow{0, "1000000"}),
                         [](const auto& info) {
                             return "Rung" + std::to_string(info.param.checkRung) + "OffersP" + info.param.amount;
                         });

struct WithheldRow {
    const char* name;
    std::array<std::string, 3> markers;
    bool alreadyOffered;
    friend void PrintTo(const WithheldRow& row, std::ostream* os) { *os << row.name; }
};

// Each row breaks one condition of the offer, either a marker without its X or an offer already
// made, while the rung is right. That shows the conditions are needed separately.
class CheckWithheld : public ::testing::TestWithParam<WithheldRow>, protected GameFixture {};

TEST_P(CheckWithheld, OnItsRungTheAnswerIsJudgedAtOnce)
{
    const WithheldRow& row = GetParam();
    // Rung 10 belongs to level 4, where the total is 5000. No confirmation is due, so a single box
    // proves that no offer came before the verdict.
    Start(0, 0, 10);
    ClimbTo(4);
    view.crossText = row.markers;
    game.State().blnCheckOffered = row.alreadyOffered;
    const std::size_t before = view.boxes.size();

    AnswerRight();

    const auto boxes = BoxesSince(before);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, texts::RightAnswer("10000"));
    // An offer held back for want of used lifelines must not count as made, so the flag keeps the
    // value it had before the click.
    EXPECT_EQ(game.State().blnCheckOffered, row.alreadyOffered);
}

INSTANTIATE_TEST_SUITE_P(Check, CheckWithheld,
                         ::testing::Values(WithheldRow{"WhileFiftyFiftyIsUnused", {"", "X", "X"}, false},
                                           WithheldRow{"WhilePhoneAFriendIsUnused", {"X", "", "X"}, false},
                                           WithheldRow{"WhileAskTheAudienceIsUnused", {"X", "X", ""}, false},
                                           WithheldRow{"OnceOfferedInThisGame", {"X", "X", "X"}, true}),
                         RowName<WithheldRow>);

class Check : public ::testing::Test, protected GameFixture {};

// Rung 8 is the question of level 6, which is passed with one marker still open. The rung has to
// match exactly, so completing the markers at level 7 does not bring the offer later.
TEST_F(Check, IsNotOfferedWhenTheLastLifelineIsUsedAfterItsRung)
{
    Start(0, 0, 8);
    view.crossText = {"X", "X", ""};
    ClimbTo(7);
    view.crossText[2] = "X";
    const std::size_t before = view.boxes.size();
    ClimbTo(14);

    for (const AskedBox& box : BoxesSince(before))
        EXPECT_FALSE(box.text.starts_with("Rovelio: Eto ang check")) << box.text;
    EXPECT_FALSE(game.State().blnCheckOffered);
}

// Clicks a wrong choice on purpose: judged, it would cut 30000 down to 10000. Taking the check
// must pay the full total and skip the verdict.
TEST_F(Check, TakenEndsTheGameWithoutJudgingTheAnswer)
{
    Start(1, 0, 7);
    ClimbTo(7);
    MarkLifelinesUsed();
    const int wrong = WrongChoice();
    const std::size_t before = view.boxes.size();
    const std::string trace = random.trace;

    // Confirmation, check and play-again question, in that order.
    view.QueueAnswers({Answer::Yes, Answer::Yes, Answer::No});
    Choose(wrong);

    const auto boxes = BoxesSince(before);
    ASSERT_EQ(boxes.size(), 3u);
    ExpectConfirmation(boxes[0]);
    EXPECT_EQ(boxes[1].text, texts::CheckOffer("30000"));
    EXPECT_EQ(boxes[2].text, texts::CheckTaken("30000"));
    EXPECT_EQ(boxes[2].title, "Yamanero.");
    EXPECT_EQ(boxes[2].buttons, Buttons::YesNo);
    EXPECT_EQ(boxes[2].icon, Icon::None);
    // The game ends before the step that turns a judged choice back to orange, so the press colour
    // is still there.
    EXPECT_EQ(view.boxes.back().look.choiceColour[wrong], Colour::Yellow);
    EXPECT_TRUE(game.State().blnCheckOffered);
    EXPECT_EQ(view.closeCount, 1);
    EXPECT_EQ(view.totalText, "30000");
    EXPECT_EQ(random.trace, trace);
}

// ---------------------------------------------------------------------------------------------
// Play again

struct Ending {
    // One way a game can end, split so that a test can take snapshots or queue draws between
    // reaching the last click and making it. The functions take the fixture as a parameter because
    // plain function pointers cannot capture it.
    const char* name;
    /// Brings the game to the click that ends it.
    void (*prepare)(GameFixture&);
    /// That click, the play-again question answered with the given button.
    void (*finish)(GameFixture&, Answer);
    friend void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }
};

// Shared by the Yes and No suites. Each ending uses the fifty-fifty marker just before its last
// click, so the restart has a used lifeline to undo. The number of answers differs: at level 3 the
// total is 3000, so a wrong answer meets no confirmation, while the check needs a Yes to confirm
// and another to accept.
const Ending kEndings[] = {
    {"AfterTheJackpot",
     [](GameFixture& f) {
         f.Start(0, 0, 10);
         f.ClimbTo(14);
         f.game.lblCross_Click(0);
     },
     [](GameFixture& f, Answer again) {
         f.view.QueueAnswers({Answer::Yes, again});
         f.Choose(f.RightChoice());
     }},
    {"AfterAWrongAnswer",
     [](GameFixture& f) {
         f.Start(0, 0, 10);
         f.ClimbTo(3);
         f.game.lblCross_Click(0);
     },
     [](GameFixture& f, Answer again) {
         f.view.QueueAnswers({again});
         f.Choose(f.WrongChoice());
     }},
    {"AfterATakenCheck",
     [](GameFixture& f) {
         f.Start(1, 0, 7);
         f.ClimbTo(7);
         f.game.lblCross_Click(0);
         // The offer needs all three markers used. Writing these two directly meets that without
         // running the phone and audience handlers.
         f.view.crossText[1] = "X";
         f.view.crossText[2] = "X";
     },
     [](GameFixture& f, Answer again) {
         f.view.QueueAnswers({Answer::Yes, Answer::Yes, again});
         f.Choose(f.WrongChoice());
     }},
};

class PlayAgainYes : public ::testing::TestWithParam<Ending>, protected GameFixture {};

TEST_P(PlayAgainYes, RestoresTheOpeningLookAndStartsANewGame)
{
    GetParam().prepare(*this);
    const std::string trace = random.trace;
    // Queued before the closing click, since the restart happens inside it and draws at once.
    QueueNewGame(3, 2, 3);
    GetParam().finish(*this, Answer::Yes);
    // The new game's bank is loaded afresh; its first question's right answer, in its place.
    game.State().strRightAnswers[0][3] = "Mt. Apo";

    // Compares lists of differences, not a plain yes or no, so a failure shows what was not
    // restored.
    EXPECT_EQ(DifferencesFromOpening(LookOf(view), game.State()), std::vector<std::string>{});
    EXPECT_EQ(view.closeCount, 0);
    // The trace since the preparation holds just the new game's calls, so the ending itself drew
    // nothing.
    EXPECT_EQ(random.trace.substr(trace.size()), "SDDD");
    EXPECT_EQ(game.State().intQuestionNo, 3);
    EXPECT_EQ(game.State().intCheckRung, 2);
    EXPECT_EQ(game.State().intFriend, 3);

    EndSweep(1);
    EXPECT_TRUE(game.State().blnPlaying);
    EXPECT_EQ(view.questionText, BuiltInBank()[0][3].question);
    EXPECT_EQ(view.choiceText[1], "B. MT. APO");
}

INSTANTIATE_TEST_SUITE_P(Judgement, PlayAgainYes, ::testing::ValuesIn(kEndings), RowName<Ending>);

class PlayAgainNo : public ::testing::TestWithParam<Ending>, protected GameFixture {};

// After closing, every handler is called and must do nothing. Look, state, trace and box count are
// compared together, because a handler that still ran might show up in just one of them.
TEST_P(PlayAgainNo, ClosesTheWindowOnceAndTheGameIgnoresEverythingAfter)
{
    GetParam().prepare(*this);
    GetParam().finish(*this, Answer::No);

    EXPECT_EQ(view.closeCount, 1);
    EXPECT_TRUE(game.Closed());
    const Look look = LookOf(view);
    const auto state = ScalarsOf(game.State());
    const std::string trace = random.trace;
    const std::size_t boxes = view.boxes.size();

    game.Form_Load();
    // One tick more than a full sweep needs, so a game that had come back to life would have
    // reached its first question.
    for (int tick = 0; tick < 31; ++tick)
        game.Timer1_Timer();
    for (int i = 0; i < 4; ++i) {
        game.lblChoices_MouseDown(i);
        game.lblChoices_Click(i);
    }
    for (int i = 0; i < 3; ++i)
        game.lblCross_Click(i);
    game.mnuAcknowledgment_Click();
    game.mnuAuthor_Click();
    game.mnuexit_Click();

    EXPECT_EQ(LookOf(view), look);
    EXPECT_EQ(ScalarsOf(game.State()), state);
    EXPECT_EQ(random.trace, trace);
    EXPECT_EQ(view.boxes.size(), boxes);
}

INSTANTIATE_TEST_SUITE_P(Judgement, PlayAgainNo, ::testing::ValuesIn(kEndings), RowName<Ending>);

} // namespace
} // namespace yamanero::test
