// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeview.h"

#include <optional>
#include <string>

namespace yamanero::test {

/// The message boxes the game shows, one kind per message.
enum class BoxKind {
    FinalAnswer,
    RightAnswer,
    Jackpot,
    WrongWithPrize,
    WrongWithNothing,
    CheckOffer,
    CheckTaken,
    LifelineUsed,
    FiftyFifty,
    AudiencePoll,
    PhoneAFriend,
    Acknowledgment,
    AboutTheAuthor,
};
inline constexpr int kBoxKinds = 13;

const char* NameOf(BoxKind kind);
/// The three end-of-game boxes: Yes plays again, No closes the window.
bool AsksToPlayAgain(BoxKind kind);
/// The marker of the lifeline whose box this is, or -1.
int LifelineOf(BoxKind kind);

/// Every box of the game: its title, buttons and icon, and the shape of its text given what the
/// window showed while it was up. Tells which kind a shown box is, or why it is none.
class BoxCatalogue {
public:
    explicit BoxCatalogue(std::string nickname);

    /// The kind of the box, or nothing with the reason in *why. rightAnswer is the answer of the
    /// question that was on screen when the event that showed the box began.
    std::optional<BoxKind> Identify(const AskedBox& box, const std::string& rightAnswer, std::string* why) const;

private:
    bool TextFits(BoxKind kind, const AskedBox& box, const std::string& rightAnswer) const;
    bool PhoneCallFits(const AskedBox& box) const;

    std::string nickname_;
};

} // namespace yamanero::test
