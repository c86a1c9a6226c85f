// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game window at one chosen moment of play and saves it as a picture:
//
//   yamanero-screenshot OUTPUT.png
//
// The player has answered the first four questions right (P5,000 won, the P10,000 rung lit), has
// asked the audience about the fifth, and holds the mouse down on a choice. Every draw of chance
// is chosen below, so the moment is the same on every run; only the fonts of the machine differ.

#include "application.h"
#include "form1.h"
#include "grouplabel.h"
#include "modalanswerer.h"
#include "scriptedrandom.h"
#include "windowdriver.h"

#include <QApplication>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using yamanero::test::DrawFor;

constexpr int kQuestionsAnswered = 4;
constexpr int kAskTheAudience = 2;

// The draws in the order the game asks for them. A new game: the first question's number, the
// rung of the check offer, the friend on the phone; then, for every question, the slot of its
// right answer; after each right answer the next question's number; the audience's three shares.
std::vector<double> Draws()
{
    const auto pick = &DrawFor;
    return {
        pick(0, 10), pick(10, 11), pick(0, 3), // level 0: the tricycle; no check offer in reach
        pick(2, 4), // its right answer is C
        pick(8, 10), pick(0, 4), // level 1: Noli Me Tangere, A
        pick(7, 10), pick(3, 4), // level 2: the year of independence, D
        pick(3, 10), pick(1, 4), // level 3: the needle riddle, B
        pick(5, 10), pick(1, 4), // level 4: the largest planet, B
        0.08,        0.80,         0.50, // the audience: 8%, 73%, 9%, 10%
    };
}

yamanero::GroupLabel* RightChoice(yamanero::Form1& form)
{
    const QString right = QString::fromStdString(form.GetGame().State().strRightAnswer);
    for (int i = 0; i < 4; ++i) {
        auto* label = form.findChild<yamanero::GroupLabel*>(QStringLiteral("lblChoices_%1").arg(i));
        if (label && label->Tag() == right)
            return label;
    }
    return nullptr;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "yamanero-screenshot: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argc > 0 ? argv[0] : "yamanero-screenshot");
        return 2;
    }
    // Always offscreen: the picture never depends on a desktop's scaling or window manager.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    yamanero::SetUpApplication(app);

    // Chance past the chosen draws gives 0 and is counted, so a game that asks for more than was
    // planned is noticed rather than pictured.
    yamanero::test::ScriptedRandom random(Draws());
    random.SetFallback(0);
    // The window reads the nickname whenever a message names the player: it lives as long.
    const std::string nickname = "Juan";
    yamanero::Form1 form(random, nickname);

    // The intro sweep: fifteen ticks up the ladder, fifteen down, and the first question is up.
    for (int tick = 0; tick < 30; ++tick)
        form.GetGame().Timer1_Timer();
    if (!form.GetGame().State().blnPlaying)
        return Fail("the intro sweep did not end in the first question");

    form.show();
    QApplication::processEvents();

    // Every box is closed by its only button, as the player would; a box with a choice of
    // buttons was not planned for: it is sent away unanswered and noted.
    yamanero::test::WindowDriver driver(form);
    yamanero::test::ModalAnswerer closer([&] { return driver.LookNow(); },
                                         [](const yamanero::test::AskedBox&) { return yamanero::Answer::Ok; });
    for (int answered = 0; answered < kQuestionsAnswered; ++answered) {
        yamanero::GroupLabel* right = RightChoice(form);
        if (!right)
            return Fail("no choice holds the right answer");
        driver.ClickAt(right);
    }
    auto* lifeline = form.findChild<yamanero::GroupLabel*>(QStringLiteral("lblCross_%1").arg(kAskTheAudience));
    if (!lifeline)
        return Fail("no ask-the-audience marker");
    driver.ClickAt(lifeline);

    // The player's finger on the answer: pressed, not yet let go.
    yamanero::GroupLabel* right = RightChoice(form);
    if (!right)
        return Fail("no choice holds the right answer");
    driver.PressAt(right);
    QApplication::processEvents();

    if (!closer.Unexpected().isEmpty())
        return Fail("unplanned: " + closer.Unexpected().join(QStringLiteral("; ")).toStdString());
    if (random.Unscripted() != 0 || random.Left() != 0)
        return Fail("the game asked for a different number of draws than were chosen");
    if (form.GetGame().State().intLevel != kQuestionsAnswered
        || static_cast<int>(closer.Boxes().size()) != kQuestionsAnswered + 1)
        return Fail("the game did not come to the chosen moment");

    const QPixmap picture = form.grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
