// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowdriver.h"

#include "clock.h"
#include "displaytext.h"
#include "form1.h"
#include "grouplabel.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

namespace yamanero::test {

namespace {

/// The game colour a widget shows, or an impossible value for any other.
Colour ColourOf(const QColor& shown)
{
    // Compares channel by channel, because a Colour keeps blue in its high byte and red in its low
    // one. Orange, 33023, is 0x0080FF and so matches the shown colour 255, 128, 0.
    for (Colour colour : {Colour::Navy, Colour::Red, Colour::Orange, Colour::Yellow, Colour::White}) {
        if (shown == QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)))
            return colour;
    }
    // The top byte is set here and zero in all five game colours, so the result can't equal one of
    // them.
    return static_cast<Colour>(0xFF000000u | shown.rgb());
}

} // namespace

WindowDriver::WindowDriver(Form1& form, const Clock& clock)
    : form_(form)
    , clock_(clock)
{
}

QLabel* WindowDriver::Label(const QString& name) const
{
    auto* label = form_.findChild<QLabel*>(name);
    // Ends the whole process on an unknown name, so callers use the pointer without a null check.
    if (!label)
        qFatal("no label %s", qPrintable(name));
    return label;
}

QPoint WindowDriver::PlaceOf(QLabel* label) const
{
    // A hidden label keeps its geometry, so its place can still be aimed at.
    return label->mapTo(&form_, label->rect().center());
}

void WindowDriver::PressAt(QLabel* label)
{
    // Goes to the native window and not to the label, so that Qt picks the receiver. The form must
    // have been shown first, or there is no window handle yet.
    QTest::mousePress(form_.windowHandle(), Qt::LeftButton, {}, PlaceOf(label));
}

void WindowDriver::ReleaseAt(QLabel* label)
{
    QTest::mouseRelease(form_.windowHandle(), Qt::LeftButton, {}, PlaceOf(label));
}

void WindowDriver::ClickAt(QLabel* label)
{
    PressAt(label);
    ReleaseAt(label);
}

void WindowDriver::ReleaseAway()
{
    // Left of the question and above the choices: only the painted set is there.
    const QPoint away = form_.centralWidget()->mapTo(&form_, QPoint(8, 300));
    QTest::mouseRelease(form_.windowHandle(), Qt::LeftButton, {}, away);
}

Look WindowDriver::LookNow() const
{
    Look look{};
    look.questionText = FromDisplay(Label(QStringLiteral("lblQuestion"))->text());
    for (int i = 0; i < 4; ++i) {
        // The cast is unchecked: the four choices must be GroupLabels, since a plain QLabel has no
        // Tag.
        auto* choice = static_cast<GroupLabel*>(Choice(i));
        look.choiceText[i] = FromDisplay(choice->text());
        look.choiceTag[i] = choice->Tag().toStdString();
        look.choiceColour[i] = ColourOf(choice->palette().color(QPalette::WindowText));
        // Asks for the label's own hidden flag. isVisible would also turn false for every choice
        // once the window itself is hidden.
        look.choiceVisible[i] = !choice->isHidden();
    }
    for (int i = 0; i < 3; ++i)
        look.crossText[i] = FromDisplay(Marker(i)->text());
    for (int rung = 0; rung < kRungCount; ++rung)
        look.levelBackColour[rung] = ColourOf(Rung(rung)->palette().color(QPalette::Window));
    look.totalText = FromDisplay(Label(QStringLiteral("lblTotalWin"))->text());
    look.timerEnabled = clock_.IsRunning();
    // A flag more than a count: it never passes 1, and it also reads 1 before the form is first
    // shown.
    look.closeCount = form_.isHidden() ? 1 : 0;
    return look;
}

} // namespace yamanero::test
