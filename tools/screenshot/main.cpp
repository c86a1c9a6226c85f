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
#include "boxpresenter.h"
#include "clock.h"
#include "form1.h"
#include "game.h"
#include "grouplabel.h"
#include "random.h"
#include "windowassembly.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QTest>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace {

/// The draw r that makes floor(r * n) come out as k: the middle of k's slot.
double DrawFor(int k, int n)
{
    return (k + 0.5) / n;
}

/// Chance that gives the chosen draws in order; past them it gives 0, and counts them.
class ChosenDraws final : public yamanero::Random {
public:
    explicit ChosenDraws(std::vector<double> draws)
        : draws_(std::move(draws))
    {
    }
    void Randomize() override {}
    double Rnd() override
    {
        if (next_ < draws_.size())
            return draws_[next_++];
        ++unchosen_;
        return 0.0;
    }
    /// True when the game asked for exactly the chosen draws.
    bool AllTaken() const { return next_ == draws_.size() && unchosen_ == 0; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
    int unchosen_ = 0;
};

/// Every box answered by its only button, OK, as the player would; a box with more buttons is
/// noticed rather than pictured.
class OkToEveryBox final : public yamanero::BoxPresenter {
public:
    yamanero::Answer Present(const yamanero::BoxRequest& box) override
    {
        ++boxes;
        if (box.buttons != yamanero::Buttons::Ok)
            asked = box.title;
        return yamanero::FirstButton(box.buttons);
    }
    int boxes = 0;
    std::string asked; ///< the title of a box that was not an OK box
};

/// The ticks come at once by the tool's hand, so the picture never waits for the sweep: each comes
/// as soon as it is due, until the game switches the clock off.
class ClockAtHand final : public yamanero::Clock {
public:
    ClockAtHand()
        : Clock(yamanero::kTimer1IntervalMs)
    {
    }
    /// Ticks until the clock is stopped, at most limit of them; how many came.
    int RunDown(int limit)
    {
        int ticked = 0;
        for (; armed_ && ticked < limit; ++ticked)
            Due();
        return ticked;
    }

private:
    void Arm(int) override { armed_ = true; }
    void Disarm() override { armed_ = false; }
    int Remaining() const override { return 0; }

    bool armed_ = false;
};

/// The player's mouse at the middle of the label's place on the window.
void PressAt(yamanero::Form1& form, QWidget* label)
{
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, label->mapTo(&form, label->rect().center()));
}

void ClickAt(yamanero::Form1& form, QWidget* label)
{
    PressAt(form, label);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, label->mapTo(&form, label->rect().center()));
}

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
    ChosenDraws random(Draws());
    // The game reads the nickname whenever a message names the player: it lives as long.
    const std::string nickname = "Juan";
    // The four right answers' boxes and the audience's, each with its OK.
    OkToEveryBox boxes;
    ClockAtHand clock;
    // The window and its game, put together as the program does.
    yamanero::WindowAssembly assembly(boxes, clock);
    yamanero::Game& game = assembly.Load(random, nickname);
    yamanero::Form1& form = assembly.Window();

    // The intro sweep: fifteen ticks up the ladder, fifteen down, and the first question is up.
    if (clock.RunDown(100) != 30 || !game.State().blnPlaying)
        return Fail("the intro sweep did not end in the first question on its thirtieth tick");

    form.show();
    QApplication::processEvents();

    for (int answered = 0; answered < kQuestionsAnswered; ++answered) {
        yamanero::GroupLabel* right = RightChoice(form, game);
        if (!right)
            return Fail("no choice holds the right answer");
        ClickAt(form, right);
    }
    auto* lifeline = form.findChild<yamanero::GroupLabel*>(QStringLiteral("lblCross_%1").arg(kAskTheAudience));
    if (!lifeline)
        return Fail("no ask-the-audience marker");
    ClickAt(form, lifeline);

    // The player's finger on the answer: pressed, not yet let go.
    yamanero::GroupLabel* right = RightChoice(form, game);
    if (!right)
        return Fail("no choice holds the right answer");
    PressAt(form, right);
    QApplication::processEvents();

    if (!boxes.asked.empty())
        return Fail("a box that is not an OK box: " + boxes.asked);
    if (!random.AllTaken())
        return Fail("the game asked for a different number of draws than were chosen");
    if (game.State().intLevel != kQuestionsAnswered || boxes.boxes != kQuestionsAnswered + 1)
        return Fail("the game did not come to the chosen moment");

    const QPixmap picture = form.grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
