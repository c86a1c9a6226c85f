// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxcatalogue.h"

#include "boxtexts.h"
#include "prizes.h"

#include <algorithm>
#include <vector>

namespace yamanero::test {

namespace {

struct Frame {
    BoxKind kind;
    const char* name;
    const char* title;
    Buttons buttons;
    Icon icon;
    /// The button Enter presses.
    Answer defaultButton;
};

// Announcements are OK boxes with the information icon, questions to the contestant Yes/No boxes
// without one; "Yamanero." with its full stop ends a game. Enter says Yes to every question, as it
// does on the platform's own message box.
constexpr Frame kFrames[kBoxKinds] = {
    {BoxKind::FinalAnswer, "final answer", "Yamanero", Buttons::YesNo, Icon::None, Answer::Yes},
    {BoxKind::RightAnswer, "right answer", "Yamanero", Buttons::Ok, Icon::Information, Answer::Ok},
    {BoxKind::Jackpot, "jackpot", "Yamanero.", Buttons::YesNo, Icon::None, Answer::Yes},
    {BoxKind::WrongWithPrize, "wrong, with a prize", "Yamanero.", Buttons::YesNo, Icon::None, Answer::Yes},
    {BoxKind::WrongWithNothing, "wrong, with nothing", "Yamanero.", Buttons::YesNo, Icon::None, Answer::Yes},
    {BoxKind::CheckOffer, "check offer", "Yamanero", Buttons::YesNo, Icon::None, Answer::Yes},
    {BoxKind::CheckTaken, "check taken", "Yamanero.", Buttons::YesNo, Icon::None, Answer::Yes},
    {BoxKind::LifelineUsed, "lifeline used", "Babala", Buttons::Ok, Icon::Information, Answer::Ok},
    {BoxKind::FiftyFifty, "fifty-fifty", "50-50", Buttons::Ok, Icon::Information, Answer::Ok},
    {BoxKind::AudiencePoll, "audience poll", "Ask The Audience", Buttons::Ok, Icon::Information, Answer::Ok},
    {BoxKind::PhoneAFriend, "phone a friend", "Phone A Friend", Buttons::Ok, Icon::Information, Answer::Ok},
    {BoxKind::Acknowledgment, "acknowledgment", "About The Author", Buttons::Ok, Icon::Information, Answer::Ok},
    {BoxKind::AboutTheAuthor, "about the author", "About The Author", Buttons::Ok, Icon::Information, Answer::Ok},
};

const std::string kCR(1, kLineBreak);

/// A piece of a message: a fixed text, or a slot the game fills with a drawn number or letter.
struct Piece {
    enum Kind { Text, Number, Letter } kind;
    std::string text;
};

// Lets a pattern be written inline in the braces of a Fits call, next to the ready-made kNumber
// and kLetter.
Piece Text(std::string text)
{
    return {Piece::Text, std::move(text)};
}
const Piece kNumber{Piece::Number, {}};
const Piece kLetter{Piece::Letter, {}};

/// Whether text is exactly the pieces in order; the numbers and letters found go to *slots.
bool Fits(const std::string& text, const std::vector<Piece>& pieces, std::vector<std::string>* slots)
{
    // Everything before at has been matched. It never passes the end of text, so compare below
    // cannot throw for a bad position.
    std::size_t at = 0;
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
        case Piece::Text:
            // compare clips its range at the end of text, so a message that stops in the middle of
            // a piece comes out unequal.
            if (text.compare(at, piece.text.size(), piece.text) != 0)
                return false;
            at += piece.text.size();
            break;
        case Piece::Number: {
            std::size_t end = at;
            // At most nine digits are taken, so each slot fits an int when the callers pass it to
            // stoi. A tenth digit is left for the next piece: "1234567890%" gives the slot
            // 123456789, and then "%" fails against "0".
            while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - at < 9)
                ++end;
            if (end == at)
                return false;
            // Slots are added as they are found, so a later mismatch leaves the earlier ones in
            // the vector; they mean something only when Fits returns true.
            slots->push_back(text.substr(at, end - at));
            at = end;
            break;
        }
        case Piece::Letter:
            if (at >= text.size() || text[at] < 'A' || text[at] > 'D')
                return false;
            slots->push_back(text.substr(at, 1));
            ++at;
            break;
        }
    }
    // Text left over after the last piece is a mismatch too.
    return at == text.size();
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    // Folds only A to Z, whatever the locale; other bytes must match exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    // Passing both end iterators makes strings of different lengths unequal rather than reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool AllMarked(const Look& look)
{
    // True when all three lifeline markers show "X", which both check boxes require.
    return std::all_of(look.crossText.begin(), look.crossText.end(), [](const std::string& x) { return x == "X"; });
}

/// The one red rung of the window, or -1.
int RedRung(const Look& look)
{
    const auto red = std::find(look.levelBackColour.begin(), look.levelBackColour.end(), Colour::Red);
    // red is the first red rung, so counting from there covers them all. Two red rungs give -1
    // just as none does, since the current question could not be told.
    if (red == look.levelBackColour.end() || std::count(red, look.levelBackColour.end(), Colour::Red) != 1)
        return -1;
    return static_cast<int>(red - look.levelBackColour.begin());
}

std::string Describe(const AskedBox& box)
{
    std::string preferred;
    if (box.defaultButton)
        preferred = std::string(", ")
            + (*box.defaultButton == Answer::No        ? "No"
                   : *box.defaultButton == Answer::Yes ? "Yes"
                                                       : "OK")
            + " the default";
    return "\"" + box.title + "\" " + (box.buttons == Buttons::Ok ? "OK" : "Yes/No") + " "
        + (box.icon == Icon::Information ? "information icon" : "no icon") + preferred + ": \"" + box.text + "\"";
}

} // namespace

const char* NameOf(BoxKind kind)
{
    return kFrames[static_cast<int>(kind)].name;
}

bool AsksToPlayAgain(BoxKind kind)
{
    // These are the kinds whose text ends by asking to play again. CheckOffer is a Yes/No box too,
    // but its question is about the check.
    return kind == BoxKind::Jackpot || kind == BoxKind::WrongWithPrize || kind == BoxKind::WrongWithNothing
        || kind == BoxKind::CheckTaken;
}

int LifelineOf(BoxKind kind)
{
    // The results are indexes into Look::crossText, the same ones TextFits and PhoneCallFits read.
    // They do not follow BoxKind order, where the poll comes before the phone call. LifelineUsed
    // gives -1, as its text does not say which lifeline was tried.
    switch (kind) {
    case BoxKind::FiftyFifty:
        return 0;
    case BoxKind::PhoneAFriend:
        return 1;
    case BoxKind::AudiencePoll:
        return 2;
    default:
        return -1;
    }
}

BoxCatalogue::BoxCatalogue(std::string nickname)
    : nickname_(std::move(nickname))
{
}

std::optional<BoxKind> BoxCatalogue::Identify(const AskedBox& box, const std::string& rightAnswer,
                                              std::string* why) const
{
    bool framed = false;
    for (const Frame& frame : kFrames) {
        if (box.title != frame.title || box.buttons != frame.buttons || box.icon != frame.icon
            || (box.defaultButton && *box.defaultButton != frame.defaultButton))
            continue;
        framed = true;
        if (TextFits(frame.kind, box, rightAnswer))
            return frame.kind;
    }
    *why = (framed ? "its text fits no box of its title, buttons and icon: " : "no box of the game looks like ")
        + Describe(box);
    return std::nullopt;
}

bool BoxCatalogue::TextFits(BoxKind kind, const AskedBox& box, const std::string& rightAnswer) const
{
    const Look& look = box.look;
    const std::string& total = look.totalText;
    const double value = ValueOf(total);
    std::vector<std::string> slots;

    // The captions that name the right answer after a wrong one: their answer matches, any case.
    std::vector<std::string> rightCaptions;
    for (int i = 0; i < 4; ++i) {
        if (EqualsIgnoringCase(look.choiceTag[i], rightAnswer))
            rightCaptions.push_back(look.choiceText[i]);
    }
    // The text is taken by value, so that a function handed in decays to a pointer: on armhf a
    // function's address carries the Thumb bit, which the undefined-behaviour sanitizer takes for a
    // misaligned reference.
    auto namesRight = [&](auto text) {
        return std::any_of(rightCaptions.begin(), rightCaptions.end(),
                           [&](const std::string& caption) { return box.text == text(caption); });
    };

    switch (kind) {
    case BoxKind::FinalAnswer:
        return box.text == texts::FinalAnswer() && value >= 10000;
    case BoxKind::RightAnswer:
        // The total is already the new one while the box is up.
        return box.text == texts::RightAnswer(total) && value >= 1000;
    case BoxKind::Jackpot:
        return box.text == texts::Jackpot() && total == "2000000";
    case BoxKind::WrongWithPrize: {
        const std::string takeHome = value >= 100000 ? "100000" : "10000";
        return value >= 10000 && value < 2000000
            && namesRight([&](const std::string& caption) { return texts::WrongWithPrize(caption, takeHome); });
    }
    case BoxKind::WrongWithNothing:
        return value < 10000 && namesRight(texts::WrongWithNothing);
    case BoxKind::CheckOffer:
        return AllMarked(look) && box.text == texts::CheckOffer(total);
    case BoxKind::CheckTaken:
        return AllMarked(look) && box.text == texts::CheckTaken(total);
    case BoxKind::LifelineUsed:
        return box.text == texts::LifelineUsed();
    case BoxKind::FiftyFifty:
        // The marker is up behind the box, and nothing is taken away before OK.
        return box.text == texts::FiftyFifty() && look.crossText[0] == "X"
            && std::count(look.choiceVisible.begin(), look.choiceVisible.end(), true) == 4;
    case BoxKind::AudiencePoll: {
        const std::string row = kCR + std::string(13, ' ');
        if (look.crossText[2] != "X"
            || !Fits(box.text,
                     {Text("Ok! Audience, hawakan ninyo ang inyong mga keypads at sagutin ang tanong." + kCR + kCR
                           + "Survey says  " + row + "A: "),
                      kNumber, Text("%" + row + "B: "), kNumber, Text("%" + row + "C: "), kNumber,
                      Text("%" + row + "D: "), kNumber, Text("%")},
                     &slots))
            return false;
        // Four shares of the whole audience.
        int sum = 0;
        for (const std::string& share : slots)
            sum += std::stoi(share);
        return sum == 100;
    }
    case BoxKind::PhoneAFriend:
        return PhoneCallFits(box);
    case BoxKind::Acknowledgment:
        return box.text == texts::Acknowledgment();
    case BoxKind::AboutTheAuthor:
        return box.text == texts::AboutTheAuthor();
    }
    return false;
}

bool BoxCatalogue::PhoneCallFits(const AskedBox& box) const
{
    const Look& look = box.look;
    const int rung = RedRung(look);
    // The rung indexes kRungValues below, so -1 has to be turned away first. Marker 1 is the
    // phone's.
    if (rung < 0 || look.crossText[1] != "X")
        return false;
    const std::string& n = nickname_;
    // The rung above has the lower index, so rung 5 names the value at 4 as the next one. Rung 0
    // is the last question and names none.
    const std::string next = rung > 0 ? " papunta sa P" + std::string(kRungValues[rung - 1]) : "";
    // The table's call with a mark where the letter and the number go, cut at the marks.
    const std::string letterMark(1, '\x01');
    // The two marks must differ from each other and must not occur in the nickname, question or
    // captions, because find takes the first occurrence.
    const std::string numberMark(1, '\x02');
    const std::string call
        = texts::PhoneCall(n, kRungValues[rung], next, look.questionText, look.choiceText, letterMark, numberMark);
    const std::size_t letterAt = call.find(letterMark);
    const std::size_t numberAt = call.find(numberMark);
    std::vector<std::string> slots;
    // The three text pieces are what stands before, between and after the marks, each mark being
    // one character long. The middle length is a subtraction, so it relies on PhoneCall putting
    // the letter before the number.
    if (letterAt == std::string::npos || numberAt == std::string::npos
        || !Fits(box.text,
                 {Text(call.substr(0, letterAt)), kLetter, Text(call.substr(letterAt + 1, numberAt - letterAt - 1)),
                  kNumber, Text(call.substr(numberAt + 1))},
                 &slots))
        return false;
    // A hundred steps above the most doubtful friend's 30.
    const int confidence = std::stoi(slots[1]);
    return confidence >= 30 && confidence <= 179;
}

} // namespace yamanero::test
