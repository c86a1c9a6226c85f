// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxtexts.h"

namespace yamanero::test::texts {

// Builds the wording of each box from the values passed in, keeping no state. BoxCatalogue
// compares most of these strings with the shown text as a whole, so every space, full stop and
// line break counts. Messages of several lines go through JoinLines, which puts a carriage return
// between lines and none after the last.
std::string FinalAnswer()
{
    return "Is that your final answer?";
}

std::string RightAnswer(const std::string& total)
{
    // The total is compared as text, so it must be plain digits: "10000" gives "Tama! You are
    // guaranteed P10000.", while "20000" and "10,000" give just "Tama!".
    if (total == "10000" || total == "100000")
        return "Tama! You are guarranteed P" + total + ".";
    return "Tama!";
}

std::string Jackpot()
{
    // The space at the end of the first line comes before the carriage return and is part of the
    // message.
    return JoinLines({"Congratulations! You just won the jackpot prize of P2000000. Thank you for joining ",
                      "Yamanero. Do you want to play again?"});
}

std::string WrongWithPrize(const std::string& rightCaption, const std::string& takeHome)
{
    // The ".00" is added here, so takeHome must be whole digits: "10000" reads "P10000.00!".
    return JoinLines({"Mali! Ang tamang sagot ay " + rightCaption + ". Hindi bale, nag-uwi ka naman ng P" + takeHome
                          + ".00! Thank you for joining 'Yamanero'",
                      "Do you want to play again?"});
}

std::string WrongWithNothing(const std::string& rightCaption)
{
    // Unlike the message with a prize, this one is a single line, with the question following
    // after a space.
    return "Bokya! Ang tamang sagot ay " + rightCaption
        + ". Thank you for joining Yamanero. Do you want to play again?";
}

std::string CheckOffer(const std::string& amount)
{
    // amount is the total as the window shows it, without decimals; the same goes for CheckTaken.
    return "Rovelio: Eto ang check na naghahalagang P" + amount + ".00, kukuhain mo na ang tseke or not?";
}

std::string CheckTaken(const std::string& amount)
{
    // The adjacent literals join into one long first line; the only line break comes before the
    // question.
    return JoinLines({"Congratulations! You just won P" + amount
                          + ".00. Thank you for joining 'Yamanero'! So guys, remember, we are all stuarts of God, so "
                            "please, please TAKE CARE OF OUR ENVIRONMENT! Babay!",
                      "Do you want to play again?"});
}

std::string LifelineUsed()
{
    return "Hindi mo pwedeng gamitin ang isang lifeline na nagamit mo na!";
}

std::string FiftyFifty()
{
    return "OK, computer alisin ang dalawang mali!";
}

std::string AudiencePoll(int a, int b, int c, int d)
{
    // The parentheses matter: with braces, 13 and ' ' would be taken as two characters instead of
    // a count and a filler.
    const std::string indent(13, ' ');
    // The shares are written without padding, so 5 gives "A: 5%". Nothing here checks that they
    // add up to 100; BoxCatalogue does that for a shown poll.
    return JoinLines({"Ok! Audience, hawakan ninyo ang inyong mga keypads at sagutin ang tanong.", "", "Survey says  ",
                      indent + "A: " + std::to_string(a) + "%", indent + "B: " + std::to_string(b) + "%",
                      indent + "C: " + std::to_string(c) + "%", indent + "D: " + std::to_string(d) + "%"});
}

std::string PhoneCall(const std::string& n, const std::string& current, const std::string& nextPiece,
                      const std::string& question, const std::array<std::string, 4>& captions,
                      const std::string& letter, const std::string& sure)
{
    // letter and sure are strings so that PhoneCallFits can pass marks in their place and cut the
    // call there; it needs the letter to come before the percentage. The line break falls between
    // the current value and " na siya", and nextPiece brings its own leading space, so an empty
    // one leaves " na siya." intact.
    return JoinLines({
        "Rovelio: Hello, Good Evening! Si Rovelio Vantosa eto ng Yamanero.",
        "Kasama ko ngayon si " + n + " at kinakailangan niya ang iyong tulong. Nasa level P" + current,
        " na siya" + nextPiece + ". Ang susunod na maririnig mong boses ay boses ni " + n + ". " + n + "?",
        "",
        n + ": Ang tanong, " + question,
        captions[0] + " " + captions[1] + " " + captions[2] + " " + captions[3],
        "",
        "Friend: I think it's " + letter + ".",
        "",
        n + ": Are you sure? ",
        "",
        "Friend: I'm " + sure + "% sure.",
    });
}

// Shares its title, buttons and icon with AboutTheAuthor, so BoxCatalogue can tell the two apart
// only by these words.
std::string Acknowledgment()
{
    // Lines 3 and 4 are our own credits; each runs on into the next line.
    return JoinLines({
        "The author would like to extend his utmost gratitude to the following persons:",
        "",
        "To the keeper of a local trivia website, for the many Filipino trivia questions it supplied, and ",
        "To a fellow quiz enthusiast, for more interesting trivia questions and ",
        "inspiring me to make this beta application possible.",
    });
}

// The std::string around "E-mail: " makes + join text, since two string literals cannot be added.
// The second address line and the year are placed with leading spaces, which belong to the
// message.
std::string AboutTheAuthor()
{
    // Lines 3 to 5 and 7 are our own: who wrote the game, where to write, the year.
    return JoinLines({
        "Yamanero Game Application - Version 1",
        "",
        "This game was written and programmed by the Yamanero developers.",
        // The addresses the build gave the game (cmake/Identity.cmake).
        std::string("E-mail: ") + YAMANERO_MAIL,
        std::string(17, ' ') + YAMANERO_AUTHOR_MAIL,
        "",
        std::string(40, ' ') + "2026",
    });
}

} // namespace yamanero::test::texts
