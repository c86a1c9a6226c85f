// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "messenger.h"

#include <initializer_list>

namespace yamanero {

namespace {

/// A message's lines joined by the game's line break.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses, not contents, so a later line with the same text as the first, such
        // as a second empty one, still gets its break. The break goes before a line, never after
        // the last: three lines give two breaks, and an empty list gives an empty string.
        if (&line != lines.begin())
            text += kLineBreak;
        text += line;
    }
    return text;
}

/// The question every end of a game closes with.
const char* const kPlayAgain = "Do you want to play again?";

} // namespace

std::string NicknamePrompt()
{
    // The first two literals have no comma between them, so the compiler merges them into one
    // line; adding a comma there would make the prompt five lines instead of four.
    return Lines({"This is a registration requirement for all contestants. Incomplete name entry means "
                  "disqualification ",
                  "from playing the game and will automatically terminate the program.", "", "Enter your nickname: "});
}

std::string WelcomeText()
{
    // One line without breaks, set apart by runs of spaces alone. The first run is a std::string,
    // which is what lets + join the literals around it.
    return " Welcome to 'Yamanero'!" + std::string(4, ' ') + "-" + std::string(85, ' ') + "Rovelio Vantosa"
        + std::string(44, ' ') + "Game Master";
}

std::string RightAnswerText(const std::string& guarantee)
{
    // Nothing is put between the two parts: GuaranteeText brings its own leading space, and an
    // empty guarantee leaves just "Tama!".
    return "Tama!" + guarantee;
}

std::string GuaranteeText(const std::string& amount)
{
    return " You are guarranteed P" + amount + ".";
}

std::string JackpotText()
{
    // The std::string is needed because + can't join a literal to the pointer kPlayAgain.
    return Lines({"Congratulations! You just won the jackpot prize of P2000000. Thank you for joining ",
                  std::string("Yamanero. ") + kPlayAgain});
}

std::string WrongWithPrizeText(const std::string& rightCaption, const std::string& takeHome)
{
    // The ".00" is added here, so takeHome must come as whole pesos: "10000" reads P10000.00,
    // while "10000.00" would show its decimals twice.
    return Lines({"Mali! Ang tamang sagot ay " + rightCaption + ". Hindi bale, nag-uwi ka naman ng P" + takeHome
                      + ".00! Thank you for joining 'Yamanero'",
                  kPlayAgain});
}

std::string WrongWithNothingText(const std::string& rightCaption)
{
    // Unlike the message with a prize, this stays on one line, with the closing question after a
    // space.
    return "Bokya! Ang tamang sagot ay " + rightCaption + ". Thank you for joining Yamanero. " + kPlayAgain;
}

std::string CheckOfferText(const std::string& amount)
{
    return "Rovelio: Eto ang check na naghahalagang P" + amount + ".00, kukuhain mo na ang tseke or not?";
}

std::string CheckTakenText(const std::string& amount)
{
    return Lines({"Congratulations! You just won P" + amount
                      + ".00. Thank you for joining 'Yamanero'! So guys, remember, we are all stuarts of God, so "
                        "please, please TAKE CARE OF OUR ENVIRONMENT! Babay!",
                  kPlayAgain});
}

std::string AudiencePollText(int a, int b, int c, int d)
{
    // Thirteen spaces match the length of "Survey says  " with its two trailing spaces. The shares
    // are printed as given, with no check that they add up to 100.
    const std::string indent(13, ' ');
    return Lines({
        "Ok! Audience, hawakan ninyo ang inyong mga keypads at sagutin ang tanong.",
        "",
        "Survey says  ",
        indent + "A: " + std::to_string(a) + "%",
        indent + "B: " + std::to_string(b) + "%",
        indent + "C: " + std::to_string(c) + "%",
        indent + "D: " + std::to_string(d) + "%",
    });
}

std::string FriendNextRungText(const std::string& next)
{
    // Starts with a space because PhoneCallText appends it straight after "na siya".
    return " papunta sa P" + next;
}

std::string PhoneCallText(const std::string& n, const std::string& current, const std::string& nextPiece,
                          const std::string& question, const std::array<std::string, 4>& captions,
                          const std::string& letter, int sure)
{
    // An empty nextPiece still reads well, since the full stop follows it: "na siya." on the last
    // question, "na siya papunta sa P2000." when next is "2000". The letter comes without a dot,
    // as one is added here.
    return Lines({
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
        "Friend: I'm " + std::to_string(sure) + "% sure.",
    });
}

std::string AcknowledgmentText()
{
    return Lines({
        "The author would like to extend his utmost gratitude to the following persons:",
        "",
        "To the keeper of a local trivia website, for the many Filipino trivia questions it supplied, and ",
        "To a fellow quiz enthusiast, for more interesting trivia questions and ",
        "inspiring me to make this beta application possible.",
    });
}

std::string AboutTheAuthorText()
{
    // Both mail macros must be defined as strings when this file is compiled, or it won't build.
    return Lines({
        "Yamanero Game Application - Version 1",
        "",
        "This game was written and programmed by the Yamanero developers.",
        // Both addresses come from the build (cmake/Identity.cmake).
        std::string("E-mail: ") + YAMANERO_MAIL,
        std::string(17, ' ') + YAMANERO_AUTHOR_MAIL,
        "",
        std::string(40, ' ') + "2026",
    });
}

} // namespace yamanero
