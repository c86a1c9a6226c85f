// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The intro sweep behind a box: a box opened during the sweep holds it where it was, with no tick
// reaching the game while the box is up, and the sweep goes on from that tick once the box closes.
// A real clock runs, built with a shorter interval, so that the test does not wait the sweep's 4.5 s.

#include "form1.h"
#include "gamewindow.h"
#include "modalanswerer.h"
#include "offscreen.h"
#include "openinglook.h"
#include "timebounds.h"
#include "windowdriver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

using namespace yamanero;

class SweepBehindBoxTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private:
    const std::string nickname_ = "Juan"; ///< outlives the window, which keeps a reference to it
    std::unique_ptr<test::GameWindow> window_;
    int ticks_ = 0; ///< ticks that reached the game since the window opened
    int firstPlayingTick_ = 0; ///< the tick after which a question was up

    Form1& Form() { return window_->form; }
    /// The real clock's own timer, read only.
    const QTimer& Timer1() { return window_->clock.Timer1(); }
    test::ModalAnswerer& Answerer() { return window_->answerer; }
    test::Look LookNow() const { return window_->player.LookNow(); }

    /// The rungs the sweep has lit.
    static std::vector<int> LitRungs(const test::Look& look)
    {
        std::vector<int> lit;
        for (int rung = 0; rung < kRungCount; ++rung) {
            if (look.levelBackColour[rung] == Colour::Red)
                lit.push_back(rung);
        }
        return lit;
    }
    /// The opening look but for the one rung the sweep has lit, and for the timer if asked.
    void CheckSweeping(const test::Look& look, int litRung, bool timerHeld)
    {
        std::vector<std::string> expected{"rung " + std::to_string(litRung) + " not navy"};
        if (timerHeld)
            expected.push_back("timer off");
        const std::vector<std::string> differences = test::DifferencesFromOpening(look, window_->game.State());
        QCOMPARE(differences, expected);
        QCOMPARE(LitRungs(look), std::vector<int>{litRung});
    }
    /// Ctrl+A, as the player opens the About the Author box.
    void OpenAboutTheAuthor() { QTest::keyClick(&Form(), Qt::Key_A, Qt::ControlModifier); }
    void CheckAnswered(std::size_t boxes)
    {
        QVERIFY2(Answerer().Unexpected().isEmpty(), qPrintable(Answerer().Unexpected().join('\n')));
        QCOMPARE(Answerer().Pending(), 0);
        QCOMPARE(Answerer().Seen().size(), boxes);
        QCOMPARE(Answerer().Seen().back().title, QStringLiteral("About The Author"));
    }

    /// The window on the real boxes and a real clock that ticks every interval ms.
    void Open(int interval)
    {
        window_ = std::make_unique<test::GameWindow>(nickname_, interval);
        ticks_ = firstPlayingTick_ = 0;
        // Connected after the clock's own tick: it sees each tick's outcome.
        connect(&Timer1(), &QTimer::timeout, this, [this] {
            ++ticks_;
            if (firstPlayingTick_ == 0 && window_->game.State().blnPlaying)
                firstPlayingTick_ = ticks_;
        });
        Form().show();
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void cleanup() { window_.reset(); }

    void aBoxDuringTheSweepHoldsItThenTheSweepGoesOnFromWhereItStopped()
    {
        // Fifteen ticks of it leave the window time to come up before the sweep turns down (ticks
        // as much longer as the tests may wait longer, where the CPU is emulated).
        const int interval = test::Bound(20);
        Open(interval);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(ticks_ >= 5, test::Bound());
        const int ticksBefore = ticks_;
        const int litRung = 14 - ticksBefore + 1;
        const test::Look before = LookNow();
        CheckSweeping(before, litRung, false);

        int ticksWhileUp = -1;
        test::Look whileUp{};
        Answerer().Press(QStringLiteral("OK"), [&] {
            const int ticksAtOpen = ticks_;
            // Twice the time of a whole sweep.
            QTest::qWait(2 * 30 * interval + 100);
            ticksWhileUp = ticks_ - ticksAtOpen;
            whileUp = LookNow();
        });
        OpenAboutTheAuthor();
        CheckAnswered(1);
        QCOMPARE(ticksWhileUp, 0);
        // Held where it was: the same look, the timer off.
        CheckSweeping(whileUp, litRung, true);
        test::Look held = whileUp;
        held.timerEnabled = before.timerEnabled;
        QVERIFY(held == before);
        QVERIFY(!window_->game.State().blnPlaying);

        // Closed: the ticks that were left, then the question, on the thirtieth tick of all.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->clock.IsRunning(), test::Bound(5000));
        QCOMPARE(ticks_, 30);
        QCOMPARE(firstPlayingTick_, 30);
        const test::Look after = LookNow();
        QCOMPARE(LitRungs(after), std::vector<int>{14});
        QCOMPARE(after.questionText, window_->game.State().strQuestions[0][0]);
        QVERIFY(after.choiceText[0].starts_with("A. "));
        QVERIFY(after.choiceText[0].size() > 3);

        // A box with a question up leaves the timer off.
        Answerer().Press(QStringLiteral("OK"));
        OpenAboutTheAuthor();
        CheckAnswered(2);
        QVERIFY(!window_->clock.IsRunning());
        QVERIFY(!Timer1().isActive());
        QCOMPARE(ticks_, 30);
    }

    void theTickABoxInterruptedOnlyFinishesWhatWasLeftOfIt()
    {
        const int interval = test::Bound(200);
        Open(interval);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy ticked(&Timer1(), &QTimer::timeout);
        QVERIFY(ticked.wait(5 * interval));
        // Half a tick gone: the box comes up in the middle of one.
        QTRY_VERIFY_WITH_TIMEOUT(Timer1().remainingTime() <= interval / 2, test::Bound());
        const int ticksBefore = ticks_;
        const int left = Timer1().remainingTime();
        QVERIFY(left >= 0);

        Answerer().Press(QStringLiteral("OK"), [&] { QTest::qWait(interval); });
        OpenAboutTheAuthor();
        CheckAnswered(1);
        QCOMPARE(ticks_, ticksBefore);
        // Not a whole new interval: at most what the tick had left when the box came up.
        QVERIFY(Timer1().isActive());
        QVERIFY2(Timer1().remainingTime() <= left,
                 qPrintable(QStringLiteral("%1 ms to go, %2 left").arg(Timer1().remainingTime()).arg(left)));

        // After that one, the ticks come at the whole interval again.
        QVERIFY(ticked.wait(5 * interval));
        QCOMPARE(ticks_, ticksBefore + 1);
        QCOMPARE(Timer1().interval(), interval);
        QVERIFY(Timer1().isActive());
        QCOMPARE(firstPlayingTick_, 0);
    }
};

QTEST_MAIN(SweepBehindBoxTest)
#include "sweep_behind_box_test.moc"
