// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "callin.h"
#include "questionbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>

namespace yamanero {
namespace {

// Lengths in characters, both ends allowed. Sizes in bytes serve for this because every text must
// also be plain ASCII.
constexpr std::size_t kShortestQuestion = 16;
constexpr std::size_t kLongestQuestion = 325;
constexpr std::size_t kShortestAnswer = 1;
constexpr std::size_t kLongestAnswer = 41;
constexpr int kFilipinoOrMixedInAll = 93;

std::array<std::string_view, 4> AnswersOf(const BankEntry& entry)
{
    // The right answer comes first, so in a failure message answer 0 is the right one and answers
    // 1 to 3 are wrong[0] to wrong[2].
    return {entry.right, entry.wrong[0], entry.wrong[1], entry.wrong[2]};
}

std::string Lowered(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for a negative char other
    // than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsPrintableAscii(std::string_view text)
{
    // Tabs, line breaks and every byte of a multi-byte character fall outside this range, whether
    // char is signed or not: a signed one is negative, an unsigned one is above 0x7E.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string DialledDigits()
{
    // The bank writes the number without hyphens, so they are dropped here before comparing. Any
    // other character is kept and would show up as a mismatch.
    std::string digits;
    for (char c : kCallInNumber) {
        if (c != '-')
            digits += c;
    }
    return digits;
}

// ---------------------------------------------------------------------------------------------
// Every level, checked entry by entry.

class BankLevel : public ::testing::TestWithParam<int> {
protected:
    // The test parameter is the level, counted from 0, and is used directly as the index into the
    // bank.
    const std::array<BankEntry, kBankQuestionsPerLevel>& Level() const { return BuiltInBank()[GetParam()]; }
};

TEST_P(BankLevel, EveryEntryHasAQuestionAndFourAnswers)
{
    for (int number = 0; number < kBankQuestionsPerLevel; ++number) {
        // Names the entry in every failure below it. The checks are EXPECTs, so one run reports
        // all the bad entries of a level and not just the first.
        SCOPED_TRACE("question number " + std::to_string(number));
        const BankEntry& entry = Level()[number];
        EXPECT_FALSE(entry.question.empty());
        for (std::string_view answer : AnswersOf(entry))
            EXPECT_FALSE(answer.empty());
    }
}

TEST_P(BankLevel, TheFourAnswersDifferEvenIgnoringLetterCase)
{
    for (int number = 0; number < kBankQuestionsPerLevel; ++number) {
        SCOPED_TRACE("question number " + std::to_string(number));
        const auto answers = AnswersOf(Level()[number]);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // Starting at i + 1 compares each of the six pairs once and never an answer with
            // itself. "Au" beside "AU" would fail, as both become "au".
            for (std::size_t j = i + 1; j < answers.size(); ++j)
                EXPECT_NE(Lowered(answers[i]), Lowered(answers[j])) << "answers " << i << " and " << j;
        }
    }
}

TEST_P(BankLevel, EveryTextIsOneLineOfPrintableAsciiWithinItsLengthBounds)
{
    for (int number = 0; number < kBankQuestionsPerLevel; ++number) {
        SCOPED_TRACE("question number " + std::to_string(number));
        const BankEntry& entry = Level()[number];
        // The brackets make a leading or trailing space visible in the message; such spaces are
        // allowed.
        EXPECT_TRUE(IsPrintableAscii(entry.question)) << '[' << entry.question << ']';
        EXPECT_GE(entry.question.size(), kShortestQuestion) << '[' << entry.question << ']';
        EXPECT_LE(entry.question.size(), kLongestQuestion) << '[' << entry.question << ']';
        for (std::string_view answer : AnswersOf(entry)) {
            EXPECT_TRUE(IsPrintableAscii(answer)) << '[' << answer << ']';
            EXPECT_GE(answer.size(), kShortestAnswer) << '[' << answer << ']';
            EXPECT_LE(answer.size(), kLongestAnswer) << '[' << answer << ']';
        }
    }
}

// How many of a level's ten questions are put in Filipino, alone or mixed with English; the rest
// are in English, more of them towards the top.
constexpr std::array<int, kBankLevels> kFilipinoOrMixedPerLevel{10, 7, 7, 7, 8, 8, 8, 6, 7, 5, 5, 6, 3, 3, 3};
// Checked while compiling: 10 + 3*7 + 3*8 + 6 + 7 + 2*5 + 6 + 3*3 = 93. Moving a question's
// language from one kind to the other means changing its level's share and the total together.
static_assert(std::accumulate(kFilipinoOrMixedPerLevel.begin(), kFilipinoOrMixedPerLevel.end(), 0)
                  == kFilipinoOrMixedInAll,
              "the levels' shares add up to the bank's 93 questions in Filipino or mixed");

TEST_P(BankLevel, HoldsItsShareOfQuestionsInFilipinoOrMixedWithEnglish)
{
    const auto& level = Level();
    const auto filipinoOrMixed = std::count_if(level.begin(), level.end(), [](const BankEntry& entry) {
        return entry.language == Language::Filipino || entry.language == Language::Mixed;
    });
    // Filipino and mixed count alike, so retagging an entry between those two leaves this test
    // passing.
    EXPECT_EQ(filipinoOrMixed, kFilipinoOrMixedPerLevel[GetParam()]);
}

// The small words every Filipino sentence is built with and no English one uses. A question put
// in Filipino, alone or mixed, has at least one of them, an English question has none.
bool HasAFilipinoFunctionWord(std::string_view text)
{
    // Must be in lower case, since the words of the text are lowered before they are looked up
    // here.
    static constexpr std::array<std::string_view, 18> kFunctionWords{
        "ang",   "ng",   "mga",   "sa",   "na",    "ay",    "ni",   "ito",  "ano",
        "anong", "sino", "ilang", "alin", "aling", "hindi", "pero", "nang", "noong"};
    std::string word;
    const auto isFunctionWord = [&] {
        return std::find(kFunctionWords.begin(), kFunctionWords.end(), Lowered(word)) != kFunctionWords.end();
    };
    // Splits the text into runs of letters and looks up each run whole. "Ito ay isang" matches at
    // the first space, on "ito"; "isang" alone would not match, although "ang" is inside it.
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        // Two separators in a row leave an empty word, which is not in the list and so never
        // matches.
        if (isFunctionWord())
            return true;
        word.clear();
    }
    // A text that ends in a letter has no separator after its last word, so that word is looked up
    // here.
    return isFunctionWord();
}

TEST_P(BankLevel, EveryLanguageTagAgreesWithTheWordsOfItsQuestion)
{
    for (int number = 0; number < kBankQuestionsPerLevel; ++number) {
        const BankEntry& entry = Level()[number];
        SCOPED_TRACE("question number " + std::to_string(number) + ": " + std::string(entry.question));
        // Works both ways: a Filipino or mixed entry without a listed word fails, and so does an
        // English entry with one.
        EXPECT_EQ(HasAFilipinoFunctionWord(entry.question), entry.language != Language::English);
    }
}

// Range leaves out its end, so the levels run from 0 to kBankLevels - 1, and the suite's tests are
// named Level0, Level1 and so on.
INSTANTIATE_TEST_SUITE_P(AllFifteenLevels, BankLevel, ::testing::Range(0, kBankLevels),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// ---------------------------------------------------------------------------------------------
// The call-in question of level 2.

TEST(CallInQuestion, AsksForTheAdvertisedNumberAndOffersOnlyShuffledDigitsBesideIt)
{
    // Taken from the constant the program itself uses, so changing that number also requires
    // changing the bank's entry and its wrong answers.
    const std::string number = DialledDigits();
    ASSERT_EQ(number.size(), 11u);

    const auto& level = BuiltInBank()[2];
    const auto found
        = std::find_if(level.begin(), level.end(), [&](const BankEntry& entry) { return entry.right == number; });
    // An ASSERT, because found is dereferenced below and must not be the end iterator.
    ASSERT_NE(found, level.end()) << "no level-2 entry has " << number << " as its right answer";
    EXPECT_NE(found->question.find("call-in"), std::string_view::npos) << found->question;

    for (std::size_t slot = 0; slot < found->wrong.size(); ++slot) {
        SCOPED_TRACE(::testing::Message() << "wrong answer " << slot);
        const std::string_view wrong = found->wrong[slot];
        // Needed beside the check below, since a text also counts as a rearrangement of itself.
        EXPECT_NE(wrong, number);
        // The size is compared first because this form of is_permutation takes no end for the
        // second range and would read past a shorter number. Repeated digits must occur equally
        // often in both.
        EXPECT_TRUE(wrong.size() == number.size() && std::is_permutation(wrong.begin(), wrong.end(), number.begin()))
            << '[' << wrong << "] is not a rearrangement of " << number;
    }
}

// ---------------------------------------------------------------------------------------------
// Rows that must stay exactly as written, and the spacing the game has to carry unchanged.

struct KnownRow {
    // Counted from 0, like the index into the bank.
    int level;
    std::string_view question;
    std::string_view right;
    std::array<std::string_view, 3> wrong;
};

// The dragonfly row asks for the lenses of one compound eye: the insect has two such eyes (and
// three simple ones), and about 28,000 lenses each is the count usually quoted.
constexpr std::array<KnownRow, 4> kKnownRows{{
    {0, "Ito ay isang sasakyang may tatlong gulong", "tricycle", {"10-wheeler truck", "kotse", "jeepney"}},
    {4, "Chemical symbol of the element gold", "Au", {"Ag", "G", "Go"}},
    {11,
     "Ayon sa karaniwang binabanggit, ilang lente mayroon ang bawat compound eye ng isang adult dragonfly?",
     "28,000",
     {"28,500", "27,500", "27,000"}},
    {13, "A solo vocal piece in an opera", "Aria", {"opus", "comic", "recital"}},
}};

TEST(BankRows, TheKnownRowsArePresentVerbatimAtTheirLevels)
{
    for (const KnownRow& row : kKnownRows) {
        SCOPED_TRACE(std::string(row.question));
        const auto& level = BuiltInBank()[row.level];
        // Looks for the exact text, so a change of one space or letter case makes the row count as
        // missing.
        const auto found = std::find_if(level.begin(), level.end(),
                                        [&](const BankEntry& entry) { return entry.question == row.question; });
        // Leaves the whole test, so the rows after a missing one are not checked in that run.
        ASSERT_NE(found, level.end()) << "missing from level " << row.level;
        EXPECT_EQ(found->right, row.right);
        // Compares the three in order, so swapping two wrong answers fails as well.
        EXPECT_EQ(found->wrong, row.wrong);
    }
}

// Guards against trimming the bank's texts: one such answer and one such question anywhere in it
// are enough to pass.
TEST(BankSpacing, SomeAnswerEndsInASpaceAndSomeQuestionStartsWithOne)
{
    bool answerEndsInSpace = false;
    bool questionStartsWithSpace = false;
    for (const auto& level : BuiltInBank()) {
        for (const BankEntry& entry : level) {
            // front and back need a text that isn't empty, which
            // EveryEntryHasAQuestionAndFourAnswers checks separately.
            questionStartsWithSpace = questionStartsWithSpace || entry.question.front() == ' ';
            for (std::string_view answer : AnswersOf(entry))
                answerEndsInSpace = answerEndsInSpace || answer.back() == ' ';
        }
    }
    EXPECT_TRUE(answerEndsInSpace);
    EXPECT_TRUE(questionStartsWithSpace);
}

} // namespace
} // namespace yamanero
