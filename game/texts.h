// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace yamanero {

// Every text the game and its start-up show, as the contestant reads it. The lines of a message
// are joined by the game's one line break (kLineBreak); what a text names that changes from game
// to game (amounts, captions, the nickname) comes in as an argument. The window's own captions
// (its title, menus and advertisement) belong to the window.

// ---------------------------------------------------------------------------------------------
// Start-up

/// The nickname dialog's prompt, of four lines.
std::string NicknamePrompt();
/// The untitled box that refuses an empty nickname.
inline constexpr const char* kDisqualifiedText = "Sorry, You are disqualified from playing the game.";

// ---------------------------------------------------------------------------------------------
// The window between games

/// What the question label shows between games.
std::string WelcomeText();
/// What the four choices show between games: the letter and a dot.
inline constexpr std::array<const char*, 4> kBareChoiceCaptions{"A.", "B.", "C.", "D."};
/// A lifeline marker once its lifeline is used.
inline constexpr const char* kUsedMarker = "X";
/// The running total of a new game.
inline constexpr const char* kNoTotal = "0";

// ---------------------------------------------------------------------------------------------
// Titles of the boxes

/// The nickname dialog, the final-answer question, the right-answer message and the check offer.
inline constexpr const char* kTitle = "Yamanero";
/// The three messages that end a game.
inline constexpr const char* kFinalTitle = "Yamanero.";
inline constexpr const char* kLifelineUsedTitle = "Babala";
inline constexpr const char* kFiftyFiftyTitle = "50-50";
inline constexpr const char* kAudienceTitle = "Ask The Audience";
inline constexpr const char* kFriendTitle = "Phone A Friend";
/// Both About boxes.
inline constexpr const char* kAboutTitle = "About The Author";

// ---------------------------------------------------------------------------------------------
// Messages

inline constexpr const char* kFinalAnswerText = "Is that your final answer?";
/// The right-answer message; guarantee is what CheckWinningTotal gives, often nothing.
std::string RightAnswerText(const std::string& guarantee);
/// The guarantee note once the total is amount (10000 or 100000).
std::string GuaranteeText(const std::string& amount);
std::string JackpotText();
/// After a wrong answer with P10,000 or more won: the right choice's caption and what goes home.
std::string WrongWithPrizeText(const std::string& rightCaption, const std::string& takeHome);
/// After a wrong answer below P10,000.
std::string WrongWithNothingText(const std::string& rightCaption);
std::string CheckOfferText(const std::string& amount);
std::string CheckTakenText(const std::string& amount);
inline constexpr const char* kLifelineUsedText = "Hindi mo pwedeng gamitin ang isang lifeline na nagamit mo na!";
inline constexpr const char* kFiftyFiftyText = "OK, computer alisin ang dalawang mali!";
/// The audience's shares of A to D, in percent.
std::string AudiencePollText(int a, int b, int c, int d);
/// The friend's call: the nickname n, the value of the rung in play, the piece that names the next
/// rung (FriendNextRungText, or nothing on the last question), the question and the four captions
/// as shown, the friend's letter and how sure, in percent.
std::string PhoneCallText(const std::string& n, const std::string& current, const std::string& nextPiece,
                          const std::string& question, const std::array<std::string, 4>& captions,
                          const std::string& letter, int sure);
/// The friend's call names the next rung's value this way.
std::string FriendNextRungText(const std::string& next);
std::string AcknowledgmentText();
std::string AboutTheAuthorText();

} // namespace yamanero
