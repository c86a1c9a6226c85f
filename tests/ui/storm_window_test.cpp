// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The event storm on the real window: presses and releases at the labels' places on the window,
// so a hidden choice is passed over as it is under the player's mouse; ticks while the timer
// runs; the About commands through their actions; every real box answered at random. After each
// event the same rules as on the fake window, read back from the widgets.

#include "dialogpresenter.h"
#include "form1.h"
#include "game.h"
#include "gamefixture.h"
#include "gamewindow.h"
#include "handclock.h"
#include "modalanswerer.h"
#include "offscreen.h"
#include "scriptedrandom.h"
#include "stormcheck.h"
#include "stormplayer.h"
#include "timebounds.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>
#include <sstream>

using namespace yamanero;
using namespace yamanero::test;

namespace {

constexpr long kEvents = 10000;
constexpr int kEventsAfterClose = 5;

std::string Printed(const Look& look)
{
    std::ostringstream out;
    PrintTo(look, &out);
    return out.str();
}

/// Delivers one event the way the player would. Returns false when it aimed at a hidden choice,
/// which the window must pass over.
bool Deliver(const StormEvent& event, Form1& form, HandClock& clock, WindowDriver& driver)
{
    const bool hiddenChoice = event.index >= 0 && event.move != StormMove::ClickMarker
        && event.move != StormMove::PressMarker && driver.Choice(event.index)->isHidden();
    switch (event.move) {
    case StormMove::ClickChoice:
        driver.ClickAt(driver.Choice(event.index));
        break;
    case StormMove::PressChoice:
        driver.PressAt(driver.Choice(event.index));
        break;
    case StormMove::ReleaseInside:
        driver.ReleaseAt(driver.Choice(event.index));
        break;
    case StormMove::ReleaseOutside:
        driver.ReleaseAway();
        break;
    case StormMove::ClickMarker:
        driver.ClickAt(driver.Marker(event.index));
        break;
    case StormMove::PressMarker:
        driver.PressAt(driver.Marker(event.index));
        driver.ReleaseAway();
        break;
    case StormMove::Tick:
        // The player picks a tick only while the timer runs; it comes through the clock, as the
        // real clock's do.
        clock.Tick();
        break;
    case StormMove::Acknowledgment:
        form.findChild<QAction*>(QStringLiteral("mnuAcknowledgment"))->trigger();
        break;
    case StormMove::AboutTheAuthor:
        form.findChild<QAction*>(QStringLiteral("mnuAuthor"))->trigger();
        break;
    }
    return !hiddenChoice;
}

} // namespace

class StormWindowTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void stormKeepsEveryRuleOnTheRealWindow_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::newRow("seed 20261222") << 20261222u;
    }

    void stormKeepsEveryRuleOnTheRealWindow()
    {
        QFETCH(uint, seed);
        const std::string nickname = " <b>Ana</b> \u05e9\u05dc\u05d5\u05dd %n ";
        StormPlayer player(seed, /*aimAtHidden=*/true);
        StormCheck check(nickname);
        long events = 0;
        int windows = 0;
        int passedOver = 0;
        while (events < kEvents) {
            // The real boxes, and the ticks by the storm's hand: a clock that never ticks on its own
            // keeps the storm the same for the same seed.
            DialogPresenter boxes;
            HandClock clock;
            AssembledWindow window(boxes, clock, nickname,
                                   ScriptedRandom(Seeding{seed * 7919u + static_cast<std::uint32_t>(++windows)}));
            Form1& form = window.form;
            Game& game = window.game;
            WindowDriver& driver = window.player;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form, test::Bound()));
            ModalAnswerer answerer([&] { return driver.LookNow(); },
                                   [&](const AskedBox& box) { return player.AnswerTo(box); });
            check.NewWindow();
            check.Before(driver.LookNow(), game.State(), false);
            QString broken = QString::fromStdString(check.After(driver.LookNow(), game.State(), game.Closed(), {}));
            QVERIFY2(broken.isEmpty(),
                     qPrintable(QStringLiteral("window %1 as it opens: %2").arg(windows).arg(broken)));

            int afterClose = 0;
            while (events < kEvents && (afterClose < kEventsAfterClose || player.Holding())) {
                const Look before = driver.LookNow();
                const auto scalars = ScalarsOf(game.State());
                check.Before(before, game.State(), game.Closed());
                answerer.Clear();
                const StormEvent event = player.Next(before, game.State());
                const bool reached = Deliver(event, form, clock, driver);
                ++events;
                const Look after = driver.LookNow();
                std::string rule = check.After(after, game.State(), game.Closed(), answerer.Boxes());
                if (rule.empty() && !CanShowBox(event.move) && !answerer.Boxes().empty())
                    rule = "a box came up without a click or a command";
                if (rule.empty() && !answerer.Unexpected().isEmpty())
                    rule = answerer.Unexpected().join(QLatin1Char('\n')).toStdString();
                if (rule.empty() && !reached) {
                    ++passedOver;
                    if (!(after == before) || ScalarsOf(game.State()) != scalars || !answerer.Boxes().empty())
                        rule = "an event at a hidden choice's place reached the game";
                }
                QVERIFY2(rule.empty(),
                         qPrintable(QStringLiteral("seed %1, event %2 (%3), window %4: %5\nafter: %6")
                                        .arg(seed)
                                        .arg(events)
                                        .arg(QString::fromStdString(Describe(event)))
                                        .arg(windows)
                                        .arg(QString::fromStdString(rule), QString::fromStdString(Printed(after)))));
                if (game.Closed())
                    ++afterClose;
            }
        }
        qInfo("seed %u: %ld events, %d windows, %d games, %d events passed over hidden choices", seed, events, windows,
              check.Games(), passedOver);
        // The storm got around: games ended both ways, lifelines ran, and hidden choices were aimed at.
        QVERIFY(windows > 3);
        QVERIFY(check.Games() > windows);
        QVERIFY(passedOver > 0);
        for (BoxKind kind : {BoxKind::RightAnswer, BoxKind::FiftyFifty, BoxKind::PhoneAFriend, BoxKind::AudiencePoll,
                             BoxKind::LifelineUsed, BoxKind::Acknowledgment, BoxKind::AboutTheAuthor})
            QVERIFY2(check.Seen()[static_cast<int>(kind)] > 0, NameOf(kind));
    }
};

QTEST_MAIN(StormWindowTest)
#include "storm_window_test.moc"
