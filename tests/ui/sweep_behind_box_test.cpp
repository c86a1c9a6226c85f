// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The intro sweep behind a box: a box opened during the sweep holds it where it was, with no tick
// reaching the game while the box is up, and the sweep goes on from that tick once the box closes.
// The real timer runs, only faster, so that the test does not wait the sweep's 4.5 s.

#include "form1.h"
#include "modalanswerer.h"
#include "scriptedrandom.h"
#include "texts.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace yamanero;

namespace {

/// The sweep as the player sees it: which rung is lit, the question label and the four choices.
struct SweepLook {
    QList<int> litRungs;
    QString question;
    QStringList choices;

    bool operator==(const SweepLook&) const = default;
};

} // namespace

class SweepBehindBoxTest : public QObject {
    Q_OBJECT

private:
    const std::string nickname_ = "Juan"; ///< outlives the window, which keeps a reference to it
    std::unique_ptr<test::ScriptedRandom> random_;
    std::unique_ptr<test::ModalAnswerer> answerer_;
    std::unique_ptr<Form1> form_;
    int ticks_ = 0; ///< ticks that reached the game since the window opened
    int firstPlayingTick_ = 0; ///< the tick after which a question was up

    Form1& Form() { return *form_; }
    QTimer* Timer() { return form_->Timer(); }

    SweepLook Look()
    {
        SweepLook look;
        for (int rung = 0; rung < 15; ++rung) {
            auto* label = form_->findChild<QLabel*>(QStringLiteral("lblLevel_%1").arg(rung));
            if (label->palette().color(QPalette::Window) == QColor(255, 0, 0))
                look.litRungs << rung;
        }
        look.question = form_->findChild<QLabel*>(QStringLiteral("lblQuestion"))->text();
        for (int i = 0; i < 4; ++i)
            look.choices << form_->findChild<QLabel*>(QStringLiteral("lblChoices_%1").arg(i))->text();
        return look;
    }
    static SweepLook Bare(const QList<int>& litRungs)
    {
        SweepLook look{litRungs, QString::fromStdString(WelcomeText()), {}};
        for (const char* caption : kBareChoiceCaptions)
            look.choices << QString::fromLatin1(caption);
        return look;
    }
    /// Ctrl+A, as the player opens the About the Author box.
    void OpenAboutTheAuthor() { QTest::keyClick(form_.get(), Qt::Key_A, Qt::ControlModifier); }
    void CheckAnswered(std::size_t boxes)
    {
        QVERIFY2(answerer_->Unexpected().isEmpty(), qPrintable(answerer_->Unexpected().join('\n')));
        QCOMPARE(answerer_->Pending(), 0);
        QCOMPARE(answerer_->Seen().size(), boxes);
        QCOMPARE(answerer_->Seen().back().title, QStringLiteral("About The Author"));
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        random_ = std::make_unique<test::ScriptedRandom>();
        random_->SetFallback(0.0);
        answerer_ = std::make_unique<test::ModalAnswerer>();
        form_ = std::make_unique<Form1>(*random_, nickname_);
        ticks_ = firstPlayingTick_ = 0;
        // Connected after the window's own handler: it sees each tick's outcome.
        connect(Timer(), &QTimer::timeout, this, [this] {
            ++ticks_;
            if (firstPlayingTick_ == 0 && form_->GetGame().State().blnPlaying)
                firstPlayingTick_ = ticks_;
        });
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup()
    {
        form_.reset();
        answerer_.reset();
    }

    void aBoxDuringTheSweepHoldsItThenTheSweepGoesOnFromWhereItStopped()
    {
        const int interval = 10;
        Timer()->setInterval(interval);
        QTRY_VERIFY(ticks_ >= 5);
        const int ticksBefore = ticks_;
        const SweepLook before = Look();
        QCOMPARE(before, Bare({14 - ticksBefore + 1}));

        int ticksWhileUp = -1;
        SweepLook whileUp;
        answerer_->Press(QStringLiteral("OK"), [&] {
            const int ticksAtOpen = ticks_;
            // Twice the time of a whole sweep.
            QTest::qWait(2 * 30 * interval + 100);
            ticksWhileUp = ticks_ - ticksAtOpen;
            whileUp = Look();
        });
        OpenAboutTheAuthor();
        CheckAnswered(1);
        QCOMPARE(ticksWhileUp, 0);
        QCOMPARE(whileUp, before);
        QVERIFY(!form_->GetGame().State().blnPlaying);

        // Closed: the ticks that were left, then the question, on the thirtieth tick of all.
        QTRY_VERIFY_WITH_TIMEOUT(!Timer()->isActive(), 5000);
        QCOMPARE(ticks_, 30);
        QCOMPARE(firstPlayingTick_, 30);
        const SweepLook after = Look();
        QCOMPARE(after.litRungs, QList<int>{14});
        QCOMPARE(after.question, QString::fromStdString(form_->GetGame().State().strQuestions[0][0]));
        QVERIFY(after.choices[0].startsWith(QStringLiteral("A. ")));
        QVERIFY(after.choices[0].size() > 3);

        // A box with a question up leaves the timer off.
        answerer_->Press(QStringLiteral("OK"));
        OpenAboutTheAuthor();
        CheckAnswered(2);
        QVERIFY(!Timer()->isActive());
        QTest::qWait(5 * interval);
        QCOMPARE(ticks_, 30);
    }

    void theTickABoxInterruptedOnlyFinishesWhatWasLeftOfIt()
    {
        const int interval = 200;
        Timer()->setInterval(interval);
        QSignalSpy ticked(Timer(), &QTimer::timeout);
        QVERIFY(ticked.wait(5 * interval));
        QTest::qWait(interval / 2);
        const int ticksBefore = ticks_;
        const int left = Timer()->remainingTime();
        QVERIFY(left >= 0);

        answerer_->Press(QStringLiteral("OK"), [&] { QTest::qWait(interval); });
        OpenAboutTheAuthor();
        CheckAnswered(1);
        QCOMPARE(ticks_, ticksBefore);
        // Not a whole new interval: at most what the tick had left when the box came up.
        QVERIFY(Timer()->isActive());
        QVERIFY2(Timer()->remainingTime() <= left,
                 qPrintable(QStringLiteral("%1 ms to go, %2 left").arg(Timer()->remainingTime()).arg(left)));

        // After that one, the ticks come at the whole interval again.
        QVERIFY(ticked.wait(5 * interval));
        QCOMPARE(ticks_, ticksBefore + 1);
        QCOMPARE(Timer()->interval(), interval);
        QVERIFY(Timer()->isActive());
        QCOMPARE(firstPlayingTick_, 0);
    }
};

QTEST_MAIN(SweepBehindBoxTest)
#include "sweep_behind_box_test.moc"
