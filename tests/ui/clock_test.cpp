// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's clock: started and stopped, held while a box is up, and the tick a box interrupted
// finishing only its rest once the last box has closed, then whole intervals again. The rule runs
// here on time passed by hand, as on the real clock; the real clock is Timer1, 150 ms, precise.

#include "handclock.h"
#include "offscreen.h"
#include "timerclock.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

using namespace yamanero;

class ClockTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void theGamesClockIsTimer1Every150MillisecondsPrecisely()
    {
        TimerClock clock;
        const QTimer& timer = clock.Timer1();
        QCOMPARE(timer.objectName(), QStringLiteral("Timer1"));
        QCOMPARE(timer.interval(), 150);
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
        QVERIFY(!timer.isActive());
        QVERIFY(!clock.IsRunning());
        clock.Start();
        QVERIFY(timer.isActive());
        QVERIFY(!timer.isSingleShot());
        QVERIFY(clock.IsRunning());
        // Held, the timer itself stands still.
        clock.Hold();
        QVERIFY(!timer.isActive());
        clock.Release();
        QVERIFY(timer.isActive());
        clock.Stop();
        QVERIFY(!timer.isActive());
    }

    void theRuleOfHoldsAndRests_data()
    {
        // A script of steps on a clock of 150 ms: s starts it, x stops it, h holds it, r releases
        // it; +N=K lets N ms pass, in which K ticks must come; ~N lets N ms pass with the event
        // loop busy, so that no tick comes; "run" and "still" tell whether it runs.
        QTest::addColumn<QString>("script");
        QTest::newRow("whole intervals from the start") << "still s run +149=0 +1=1 +300=2";
        QTest::newRow("started again while running, it counts from then") << "s +100=0 s +149=0 +1=1";
        QTest::newRow("held: it stands still, then the rest, then whole intervals")
            << "s +100=0 h still +1000=0 r run +49=0 +1=1 +149=0 +1=1";
        QTest::newRow("holds nest: only the last release resumes it")
            << "s +100=0 h h +500=0 r still +500=0 r run +49=0 +1=1";
        QTest::newRow("held again during the rest: the rest of the rest")
            << "s +100=0 h r +20=0 h +500=0 r +29=0 +1=1 +149=0 +1=1";
        QTest::newRow("held as the tick is due: it comes as soon as released") << "s +150=1 h +500=0 r +0=0 +150=1";
        // A click handled while the tick waits behind it opens a box: the tick still comes.
        QTest::newRow("held with the tick overdue: it comes at once when released")
            << "s +100=0 ~80 h +500=0 r run +0=1 +149=0 +1=1";
        QTest::newRow("stopped while held: never resumed") << "s +100=0 h x r still +1000=0";
        QTest::newRow("started while held: a whole interval once released")
            << "h s still +1000=0 r run +149=0 +1=1";
        QTest::newRow("a stopped clock held and released stays stopped") << "h r still +1000=0";
        QTest::newRow("stopped, no tick comes") << "s +100=0 x still +1000=0";
    }

    void theRuleOfHoldsAndRests()
    {
        QFETCH(QString, script);
        test::HandClock clock;
        int ticks = 0;
        clock.OnTick([&ticks] { ++ticks; });
        for (const QString& step : script.split(QLatin1Char(' '))) {
            if (step == QLatin1String("s")) {
                clock.Start();
            } else if (step == QLatin1String("x")) {
                clock.Stop();
            } else if (step == QLatin1String("h")) {
                clock.Hold();
            } else if (step == QLatin1String("r")) {
                clock.Release();
            } else if (step.startsWith(QLatin1Char('~'))) {
                clock.Stall(step.mid(1).toInt());
            } else if (step == QLatin1String("run") || step == QLatin1String("still")) {
                QVERIFY2(clock.IsRunning() == (step == QLatin1String("run")), qPrintable(step));
            } else {
                const QStringList pass = step.mid(1).split(QLatin1Char('='));
                QCOMPARE(pass.size(), qsizetype(2));
                const int before = ticks;
                const int came = clock.Advance(pass[0].toInt());
                QCOMPARE(came, ticks - before);
                QVERIFY2(ticks - before == pass[1].toInt(),
                         qPrintable(QStringLiteral("%1 at %2 ms: %3 ticks").arg(step).arg(clock.Now()).arg(ticks - before)));
            }
        }
    }

    // A tick's own handler may hold the clock (a box opened from a tick) and stop it (the sweep's
    // last tick): what it does counts from that tick.
    void aTickMayHoldOrStopTheClock()
    {
        test::HandClock clock;
        int ticks = 0;
        clock.OnTick([&] {
            ++ticks;
            if (ticks == 2) {
                clock.Hold();
                QCOMPARE(clock.Tick(5), 0);
                clock.Release();
            }
            if (ticks == 4)
                clock.Stop();
        });
        clock.Start();
        QCOMPARE(clock.Tick(10), 4);
        QCOMPARE(clock.Now(), 4LL * 150);
        QVERIFY(!clock.IsRunning());
    }
};

QTEST_MAIN(ClockTest)
#include "clock_test.moc"
