// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openinglabels.h"

#include "callin.h"
#include "fonts.h"
#include "ladder.h"
#include "qtcolour.h"
#include "texts.h"

#include <array>

namespace yamanero {

namespace {

/// The caption of the advertisement's first line; it wraps to "A Chance To" over "Win".
const char* const kChanceCaption = "A Chance To        Win ";

/// The name of a label of an indexed group: "lblChoices_" and 2 make "lblChoices_2". Appended,
/// not "lblChoices_" + std::to_string(2): on 32-bit systems GCC 12 warns, wrongly, that the
/// latter's copy overlaps itself (-Wrestrict), an error where warnings are.
std::string IndexedName(const char* group, int index)
{
    std::string name(group);
    name += std::to_string(index);
    return name;
}

} // namespace

std::vector<OpeningLabel> OpeningLabels()
{
    using Role = OpeningLabel::Role;
    const QColor white = ToQColor(Colour::White);
    const QColor orange = ToQColor(Colour::Orange);
    const QColor red = ToQColor(Colour::Red);
    const QColor yellow = ToQColor(Colour::Yellow);

    std::vector<OpeningLabel> labels;
    labels.push_back({Role::Question, 0, "lblQuestion", QRect(32, 64, 425, 225), WelcomeText(), SansFont(13.5, true),
                      white, Qt::AlignLeft});

    const std::array<QPoint, 4> choiceAt = {{{32, 312}, {264, 312}, {32, 352}, {264, 352}}};
    for (int i = 0; i < 4; ++i)
        labels.push_back({Role::Choice, i, IndexedName("lblChoices_", i), QRect(choiceAt[i], QSize(193, 25)),
                          kBareChoiceCaptions[i], SansFont(8.25, true), orange, Qt::AlignLeft});

    for (int i = 0; i < 3; ++i)
        labels.push_back({Role::Cross, i, IndexedName("lblCross_", i), QRect(488 + 48 * i, 56, 41, 33), "",
                          SansFont(24, false), red, Qt::AlignHCenter});

    labels.push_back(
        {Role::Prefix, 0, "Label2", QRect(488, 120, 17, 17), "P", SansFont(9.75, true), white, Qt::AlignLeft});
    labels.push_back(
        {Role::Total, 0, "lblTotalWin", QRect(512, 120, 105, 17), "0", SansFont(9.75, true), orange, Qt::AlignLeft});

    for (int rung = 0; rung < kRungCount; ++rung)
        labels.push_back({Role::Rung, rung, IndexedName("lblLevel_", rung), QRect(488, 144 + 16 * rung, 129, 17),
                          std::string(kLadder[rung].caption), SansFont(8.25, false), ToQColor(kLadder[rung].textColour),
                          Qt::AlignLeft});

    labels.push_back({Role::Chance, 0, "Label1", QRect(48, 400, 105, 57), kChanceCaption, SerifFont(12, true), yellow,
                      Qt::AlignLeft});
    labels.push_back({Role::Jackpot, 0, "Label3", QRect(168, 400, 137, 81), "P 2,000,000", SerifFont(20.25, true), red,
                      Qt::AlignLeft});
    labels.push_back({Role::Call, 0, "Label4", QRect(448, 400, 57, 25), "CALL", SansFont(12, true),
                      QColor(255, 224, 192), Qt::AlignLeft});
    labels.push_back({Role::Number, 0, "Label5", QRect(384, 416, 217, 113), std::string(kCallInNumber),
                      SerifFont(20.25, true), red, Qt::AlignLeft});
    return labels;
}

} // namespace yamanero
