// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "gameview.h"
#include "ladder.h"
#include "questionbank.h"
#include "random.h"
#include "texts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace yamanero {

namespace {

/// Capital letters for a choice caption: a..z become A..Z, everything else stays.
std::string UpperCase(std::string text)
{
    // Works on its own by-value copy, so the stored answer keeps its case. Bytes outside a..z,
    // such as those of accented letters, pass through unchanged.
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Folds one character so that EqualsIgnoringCase can compare answers without regard to the locale.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    // Passing both end iterators makes texts of different length unequal, without reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

/// A caption's letter, dot and (on later questions) its space: the first three characters.
std::string CaptionHead(const std::string& caption)
{
    // A text shorter than three characters comes back whole. "A." therefore gives "A. MANILA" once
    // the caller adds a space; on the next question the head is "A. " and two spaces follow the
    // dot. The cut at three keeps the gap from growing further.
    return caption.substr(0, 3);
}

struct FriendKind {
    double threshold; ///< above this total the friend guesses a wrong letter
    int confidenceBase;
};

// Indexed by intFriend - 1. With the ladder's values the first friend's limit of 2000000 is not
// exceeded, so that friend names the right letter. The second turns wrong once the total reaches
// 1000000, the third once it reaches 30000.
constexpr std::array<FriendKind, 3> kFriends = {{{2000000, 80}, {500000, 60}, {20000, 30}}};

} // namespace

// Stores references and touches nothing on the window; play begins with Form_Load. All three
// arguments must outlive the game.
Game::Game(GameView& view, Random& random, const std::string& strNickname)
    : view_(view)
    , random_(random)
    , strNickname_(strNickname)
{
}

void Game::CloseWindow()
{
    // Set before the view is told, so an event that arrives while the window closes is already
    // ignored.
    closed_ = true;
    view_.CloseWindow();
}

void Game::AskToPlayAgain(const std::string& message)
{
    // On return the state belongs to a new game or the window is closing, so callers must return
    // at once and not go on with the old question.
    if (view_.ShowMessage(message, Buttons::YesNo, Icon::None, kFinalTitle) == Answer::Yes)
        RestartGame();
    else
        CloseWindow();
}

// ---------------------------------------------------------------------------------------------
// New game, intro sweep and restart

void Game::Form_Load()
{
    if (closed_)
        return;
    Initialize();
}

void Game::Initialize()
{
    random_.Randomize();
    state_.blnPlaying = false;
    state_.blnCheckOffered = false;
    view_.SetQuestionText(WelcomeText());
    view_.SetLevelBackColour(0, Colour::Navy);
    view_.SetTotalText(kNoTotal);
    LoadQstnAns();
    // Drawn now but shown only when the sweep ends, where Timer1_Timer reads it.
    state_.intQuestionNo = static_cast<std::int16_t>(RandomInt(random_, 0, 9));
    state_.intSweepRung = RungOfLevel(0);
    state_.intLevel = 0;
    state_.blnClimbing = true;
    view_.SetTimerEnabled(true);
    state_.dblTotalWin = 0;
    // Rungs 0..10 stand for levels 14..4, so the earliest offer comes on the fifth question, with
    // 5000 won.
    state_.intCheckRung = static_cast<std::int16_t>(RandomInt(random_, 0, 10));
    state_.intFriend = static_cast<std::int16_t>(RandomInt(random_, 1, 3));
    // An empty marker is what counts as an unused lifeline, so this gives all three back.
    for (int i = 0; i < 3; ++i)
        view_.SetCrossText(i, "");
}

void Game::Timer1_Timer()
{
    if (closed_)
        return;
    auto& s = state_;
    // One step per tick: 15 ticks light rungs 14 up to 0, 14 more light rungs 1 down to 14, and
    // the 30th puts up the first question. The bottom rung stays red as the marker of level 0.
    if (s.blnClimbing) {
        if (s.intSweepRung < 0)
            return;
        view_.SetLevelBackColour(s.intSweepRung, Colour::Red);
        if (s.intSweepRung < RungOfLevel(0))
            view_.SetLevelBackColour(s.intSweepRung + 1, Colour::Navy);
        --s.intSweepRung;
        if (s.intSweepRung == -1) {
            // The way down increments before it lights, so starting from 0 makes rung 1 the next
            // one lit.
            s.intSweepRung = 0;
            s.blnClimbing = false;
        }
        return;
    }
    ++s.intSweepRung;
    if (s.intSweepRung <= RungOfLevel(0)) {
        view_.SetLevelBackColour(s.intSweepRung, Colour::Red);
        if (s.intSweepRung > 0)
            view_.SetLevelBackColour(s.intSweepRung - 1, Colour::Navy);
        return;
    }
    // Back at the bottom: the sweep is over and the first question goes up.
    view_.SetTimerEnabled(false);
    view_.SetQuestionText(s.strQuestions[s.intLevel][s.intQuestionNo]);
    RandomizeAnsLetters(s.intLevel);
    // Set last: until then clicks on choices and lifelines are ignored, so none can meet a
    // half-prepared question.
    s.blnPlaying = true;
}

void Game::ClearLevelColor()
{
    for (int rung = 0; rung < kRungCount; ++rung)
        view_.SetLevelBackColour(rung, Colour::Navy);
}

void Game::RestartGame()
{
    ClearLevelColor();
    ClearFiftyFiftyResult();
    view_.SetQuestionText(WelcomeText());
    // Puts back the bare letters from which CaptionHead builds the next captions.
    for (int i = 0; i < 4; ++i)
        view_.SetChoiceText(i, kBareChoiceCaptions[i]);
    Initialize();
    // Initialize leaves intChoice alone, so it still names the choice last highlighted.
    view_.SetChoiceColour(state_.intChoice, Colour::Orange);
}

void Game::LoadQstnAns()
{
    const Bank& bank = BuiltInBank();
    // Fills levels 0..14 and numbers 0..9 of the larger state tables; the remaining entries stay
    // empty. The texts are copied into strings the state owns.
    for (int level = 0; level < kBankLevels; ++level) {
        for (int number = 0; number < kBankQuestionsPerLevel; ++number) {
            const BankEntry& entry = bank[level][number];
            state_.strQuestions[level][number] = std::string(entry.question);
            state_.strRightAnswers[level][number] = std::string(entry.right);
            for (int slot = 0; slot < kWrongSlots; ++slot)
                state_.strWrongAnswers[level][number][slot] = std::string(entry.wrong[slot]);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Answer presentation

void Game::RandomizeAnsLetters(int intl)
{
    // Needs intQuestionNo set beforehand. The level is passed in because ProcessAnswer prepares
    // the next question before it raises intLevel.
    auto& s = state_;
    random_.Randomize();
    const int k = RandomInt(random_, 1, 4) - 1;
    const std::string& right = s.strRightAnswers[intl][s.intQuestionNo];

    const std::string rightCaption = CaptionHead(view_.ChoiceText(k)) + " " + UpperCase(right);
    view_.SetChoiceText(k, rightCaption);
    s.strRightLetter = rightCaption.substr(0, 1);
    // The tag keeps the answer as stored while the caption is in capitals; the verdict and the
    // 50-50 compare tags.
    view_.SetChoiceTag(k, right);
    view_.SetChoiceVisible(k, true);
    s.strRightAnswer = right;

    // Counts wrong answers separately from choices. With the right answer on B (k = 1), choices A,
    // C and D take slots 0, 1 and 2.
    int slot = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == k)
            continue;
        const std::string caption = view_.ChoiceText(i);
        const std::string& wrong = s.strWrongAnswers[intl][s.intQuestionNo][slot];
        s.strWrongLetters[slot] = caption.substr(0, 1);
        view_.SetChoiceText(i, CaptionHead(caption) + " " + UpperCase(wrong));
        view_.SetChoiceTag(i, wrong);
        view_.SetChoiceVisible(i, true);
        ++slot;
    }
}

void Game::ClearFiftyFiftyResult()
{
    for (int i = 0; i < 4; ++i)
        view_.SetChoiceVisible(i, true);
}

// ---------------------------------------------------------------------------------------------
// Answer selection and judgement

void Game::lblChoices_MouseDown(int index)
{
    if (closed_ || !state_.blnPlaying)
        return;
    // ProcessAnswer uses this to take the highlight off again, so the press has to come before the
    // click.
    state_.intChoice = static_cast<std::int16_t>(index);
    view_.SetChoiceColour(index, Colour::Yellow);
}

bool Game::AllLifelinesUsed() const
{
    for (int i = 0; i < 3; ++i) {
        if (view_.CrossText(i).empty())
            return false;
    }
    return true;
}

void Game::lblChoices_Click(int index)
{
    if (closed_ || !state_.blnPlaying)
        return;
    // The total here is from before this answer, so the question is asked from the sixth level on.
    // Declining leaves the question open for another choice.
    if (state_.dblTotalWin >= 10000) {
        if (view_.ShowMessage(kFinalAnswerText, Buttons::YesNo, Icon::None, kTitle) != Answer::Yes) {
            view_.SetChoiceColour(index, Colour::Orange);
            return;
        }
    }
    // The offer comes before the answer is judged: taking it ends the game with that answer
    // unjudged, refusing it lets the judgement go on. If the check's rung is passed before all
    // lifelines are used, this game makes no offer.
    if (AllLifelinesUsed() && !state_.blnCheckOffered) {
        if (OfferCheck(state_.intCheckRung) == 1)
            return;
    }
    ProcessAnswer(view_.ChoiceTag(index) == state_.strRightAnswer);
}

void Game::ProcessAnswer(bool blnright)
{
    auto& s = state_;
    if (blnright) {
        // Must come first, because CheckWinningTotal reads the new total.
        EditTotalScore(RungOfLevel(s.intLevel));
        if (s.intLevel < kRungCount - 1) {
            view_.ShowMessage(RightAnswerText(CheckWinningTotal()), Buttons::Ok, Icon::Information, kTitle);
        } else {
            AskToPlayAgain(JackpotText());
            return;
        }
        random_.Randomize();
        s.intQuestionNo = static_cast<std::int16_t>(RandomInt(random_, 0, 9));
        // Uses intLevel + 1 until the increment below, so both the old and the new rung can be
        // recoloured. The jackpot branch has returned by now, which keeps the level at 14 or less.
        view_.SetQuestionText(s.strQuestions[s.intLevel + 1][s.intQuestionNo]);
        RandomizeAnsLetters(s.intLevel + 1);
        view_.SetLevelBackColour(RungOfLevel(s.intLevel), Colour::Navy);
        view_.SetLevelBackColour(RungOfLevel(s.intLevel + 1), Colour::Red);
        ++s.intLevel;
        view_.SetChoiceColour(s.intChoice, Colour::Orange);
        return;
    }

    view_.SetChoiceColour(s.intChoice, Colour::Orange);
    std::string takeHome = "0";
    // Falls back to the last guaranteed amount: a total of 50000 takes home 10000, and 300000
    // takes home 100000.
    if (s.dblTotalWin >= 10000 && s.dblTotalWin < 100000)
        takeHome = "10000";
    else if (s.dblTotalWin >= 100000 && s.dblTotalWin < 2000000)
        takeHome = "100000";

    // The last choice whose answer matches, ignoring case, hidden ones included.
    std::string rightCaption;
    for (int i = 0; i < 4; ++i) {
        if (EqualsIgnoringCase(view_.ChoiceTag(i), s.strRightAnswer))
            rightCaption = view_.ChoiceText(i);
    }

    if (s.dblTotalWin >= 10000)
        AskToPlayAgain(WrongWithPrizeText(rightCaption, takeHome));
    else
        AskToPlayAgain(WrongWithNothingText(rightCaption));
}

void Game::EditTotalScore(int intlevelno)
{
    // Replaces the total instead of adding to it, since each rung's value is already the whole
    // sum: after 1000, the second rung makes it 2000.
    state_.dblTotalWin = ValueOfText(view_.LevelTag(intlevelno));
    view_.SetTotalText(MoneyText(state_.dblTotalWin));
}

std::string Game::CheckWinningTotal() const
{
    // Exact comparison works because ValueOfText builds whole numbers that a double holds exactly.
    // Totals between the guarantees, such as 20000, give no note.
    if (state_.dblTotalWin == 10000)
        return GuaranteeText("10000");
    if (state_.dblTotalWin == 100000)
        return GuaranteeText("100000");
    return "";
}

int Game::OfferCheck(int intv)
{
    // Returns without marking the check as offered, so later answers try again until the rung
    // matches.
    if (intv != RungOfLevel(state_.intLevel))
        return 0;
    const std::string amount = MoneyText(state_.dblTotalWin);
    const Answer take = view_.ShowMessage(CheckOfferText(amount), Buttons::YesNo, Icon::None, kTitle);
    // Must precede AskToPlayAgain: a restart clears the flag for the new game, and setting it
    // afterwards would cancel that game's offer.
    state_.blnCheckOffered = true;
    if (take != Answer::Yes)
        return 0;
    AskToPlayAgain(CheckTakenText(amount));
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Lifelines

void Game::lblCross_Click(int index)
{
    if (closed_ || !state_.blnPlaying)
        return;
    if (!view_.CrossText(index).empty()) {
        view_.ShowMessage(kLifelineUsedText, Buttons::Ok, Icon::Information, kLifelineUsedTitle);
        return;
    }
    // Marked before it runs, so the X is already up behind the lifeline's own box.
    view_.SetCrossText(index, kUsedMarker);
    switch (index) {
    case 0:
        FiftyFifty();
        break;
    case 1:
        PhoneAFriend();
        break;
    case 2:
        AskTheAudience();
        break;
    default:
        break;
    }
}

void Game::FiftyFifty()
{
    int hidden = 0;
    view_.ShowMessage(kFiftyFiftyText, Buttons::Ok, Icon::Information, kFiftyFiftyTitle);
    for (int i = 0; i < 4; ++i) {
        // Hides the first two wrong choices in label order: with the right answer on A, B and C go
        // and D stays. Their tags and captions are kept.
        if (view_.ChoiceTag(i) != state_.strRightAnswer && hidden < 2) {
            view_.SetChoiceVisible(i, false);
            ++hidden;
        }
    }
}

void Game::AskTheAudience()
{
    random_.Randomize();
    // Each share is drawn from what the earlier ones left, and D takes the rest, so the four add
    // up to 100. Draws of 0.5 each give 50, 25, 12 and 13. The right answer plays no part.
    const int a = static_cast<int>(std::floor(100 * random_.Rnd()));
    const int b = static_cast<int>(std::floor((100 - a) * random_.Rnd()));
    const int c = static_cast<int>(std::floor((100 - a - b) * random_.Rnd()));
    const int d = 100 - a - b - c;
    view_.ShowMessage(AudiencePollText(a, b, c, d), Buttons::Ok, Icon::Information, kAudienceTitle);
}

void Game::PhoneAFriend()
{
    const auto& s = state_;
    random_.Randomize();
    // The clamp keeps the index within the table even while intFriend still has its starting value
    // of 0.
    const FriendKind& kind = kFriends[std::clamp<int>(s.intFriend, 1, 3) - 1];
    std::string letter;
    if (s.dblTotalWin > kind.threshold)
        letter = s.strWrongLetters[RandomInt(random_, 1, 3) - 1];
    else
        letter = s.strRightLetter;
    const int confidence = static_cast<int>(std::floor(100 * random_.Rnd())) + kind.confidenceBase;

    const std::string current = view_.LevelTag(RungOfLevel(s.intLevel));
    // On the last question there is no higher rung, and RungOfLevel would give -1, so the piece is
    // left empty.
    const std::string next
        = s.intLevel < kRungCount - 1 ? FriendNextRungText(view_.LevelTag(RungOfLevel(s.intLevel + 1))) : "";
    const std::array<std::string, 4> captions{view_.ChoiceText(0), view_.ChoiceText(1), view_.ChoiceText(2),
                                              view_.ChoiceText(3)};
    const std::string text = PhoneCallText(strNickname_, current, next, s.strQuestions[s.intLevel][s.intQuestionNo],
                                           captions, letter, confidence);
    view_.ShowMessage(text, Buttons::Ok, Icon::Information, kFriendTitle);
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void Game::mnuexit_Click()
{
    if (closed_)
        return;
    // Stops the sweep before closing, in case the player leaves while it is running.
    view_.SetTimerEnabled(false);
    CloseWindow();
}

void Game::mnuAcknowledgment_Click()
{
    if (closed_)
        return;
    // Changes no game state, so the box can be opened during the sweep or in the middle of a
    // question.
    view_.ShowMessage(AcknowledgmentText(), Buttons::Ok, Icon::Information, kAboutTitle);
}

void Game::mnuAuthor_Click()
{
    if (closed_)
        return;
    view_.ShowMessage(AboutTheAuthorText(), Buttons::Ok, Icon::Information, kAboutTitle);
}

} // namespace yamanero
