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
#include "fakepresenter.h"
#include "form1.h"
#include "game.h"
#include "grouplabel.h"
#include "handticks.h"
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

yamanero::GroupLabel* RightChoice(yamanero::Form1& form, const yamanero::Game& game)
{
    const QString right = QString::fromStdString(game.State().strRightAnswer);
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
    // The game reads the nickname whenever a message names the player: it lives as long.
    const std::string nickname = "Juan";
    // Every box is answered by its only button, as the player would: the four right answers' and
    // the audience's. The ticks come by hand, so the picture never waits for the sweep.
    yamanero::test::FakePresenter boxes;
    for (int box = 0; box < kQuestionsAnswered + 1; ++box)
        boxes.Press(yamanero::Answer::Ok);
    yamanero::test::HandTicks ticks;
    yamanero::Form1 form(boxes, ticks);
    yamanero::Game game(form, random, nickname);
    yamanero::test::WindowDriver player(form);
    form.Load(game);

    // The intro sweep: fifteen ticks up the ladder, fifteen down, and the first question is up.
    ticks.Tick(30);
    if (!game.State().blnPlaying)
        return Fail("the intro sweep did not end in the first question");

    form.show();
    QApplication::processEvents();

    for (int answered = 0; answered < kQuestionsAnswered; ++answered) {
        yamanero::GroupLabel* right = RightChoice(form, game);
        if (!right)
            return Fail("no choice holds the right answer");
        player.ClickAt(right);
    }
    auto* lifeline = form.findChild<yamanero::GroupLabel*>(QStringLiteral("lblCross_%1").arg(kAskTheAudience));
    if (!lifeline)
        return Fail("no ask-the-audience marker");
    player.ClickAt(lifeline);

    // The player's finger on the answer: pressed, not yet let go.
    yamanero::GroupLabel* right = RightChoice(form, game);
    if (!right)
        return Fail("no choice holds the right answer");
    player.PressAt(right);
    QApplication::processEvents();

    if (!boxes.Unexpected().empty())
        return Fail("unplanned: " + boxes.Unexpected().front());
    if (random.Unscripted() != 0 || random.Left() != 0)
        return Fail("the game asked for a different number of draws than were chosen");
    if (game.State().intLevel != kQuestionsAnswered || boxes.Pending() != 0)
        return Fail("the game did not come to the chosen moment");

    const QPixmap picture = form.grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
