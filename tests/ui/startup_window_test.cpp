// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up as the player meets it: the real nickname dialog, the refusal, and the whole program
// from the nickname to its end, run through the same entry point as the game itself.

#include "announcer.h"
#include "application.h"
#include "displaytext.h"
#include "form1.h"
#include "game.h"
#include "gameicon.h"
#include "handclock.h"
#include "modalanswerer.h"
#include "module1.h"
#include "offscreen.h"
#include "openinglook.h"
#include "qtstartupdialogs.h"
#include "scriptedrandom.h"
#include "texts.h"
#include "timebounds.h"
#include "timerclock.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace yamanero;

namespace {

/// Counts how often the game window was shown.
class ShowCounter : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and so sees the events of every object, the nickname
        // dialog's and the message boxes' among them; the name picks out the game window.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Form1"))
            ++shown;
        // False passes the event on to its receiver, so counting changes nothing in the run.
        return false;
    }
};

// Looks through the top-level widgets for a visible Form1 and gives null when there is none. A
// window that was closed but still exists counts as gone, so the tests use this both to wait for
// the window and to check that it has ended.
Form1* GameWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form1*>(w); form && form->isVisible())
            return form;
    }
    return nullptr;
}

/// Runs `then` once the game window is up (from inside the program's event loop).
void WhenWindowIsUp(std::function<void(Form1&)> then)
{
    // Must be set up before RunGame, which returns only when the program is over. The timer keeps
    // firing while the nickname dialog is up, but finds no visible game window until the nickname
    // is accepted.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, then] {
        if (Form1* form = GameWindow()) {
            // Stopped before `then` runs: `then` may wait in an event loop of its own, where
            // another timeout 10 ms later would start it a second time. The timer is deleted later
            // because its own signal is still being delivered.
            poll->stop();
            poll->deleteLater();
            then(*form);
        }
    });
    poll->start(10);
    // Should a step fail and leave the window up, end the program anyway so the test reports,
    // within the time the test may take here.
    static int runs = 0;
    // Numbers the runs so that a late guard from an earlier test leaves a later test's window
    // alone: the guard of run 1, firing during run 2, finds runs at 2 and does nothing.
    const int run = ++runs;
    QTimer::singleShot(test::Bound(60000), qApp, [run] {
        if (Form1* form = GameWindow(); form && run == runs)
            form->close();
    });
}

} // namespace

// The tests that run the whole program share one pattern: the answers to its dialogs are queued
// first, RunGame then blocks until the program ends, and what was noted on the way is compared
// afterwards.
class StartupWindowTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // What the desktop and a screen reader know the program by, from the moment it starts: the
    // nickname dialog comes before any game window.
    void setUpGivesTheProgramItsIdIconAndScreenReaderRoles()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(YAMANERO_APP_ID));
        // Equal cache keys mean the very same icon data, not merely the same look: two icons built
        // separately from one picture have different keys.
        QCOMPARE(QApplication::windowIcon().cacheKey(), GameIcon().cacheKey());
        QWidget window;
        Announcer announcer(&window);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&announcer);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Notification);
    }

    void nicknameDialogShowsThePromptAndTitleWithNoDefaultText()
    {
        test::ModalAnswerer answerer;
        QString title, label, value;
        bool plain = true;
        // Runs while InputBox is still waiting, so the dialog's properties are copied out here and
        // compared after it returns. A failing QVERIFY in here leaves only the lambda, not the
        // test.
        answerer.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            value = dialog->textValue();
            // One label that is not set to plain text turns the flag false for good.
            for (QLabel* l : dialog->findChildren<QLabel*>())
                plain = plain && l->textFormat() == Qt::PlainText;
            dialog->setTextValue(QStringLiteral("  Juan "));
            dialog->accept();
        });
        QtStartupDialogs dialogs;
        const std::string typed = dialogs.InputBox(NicknamePrompt(), "Yamanero");
        QCOMPARE(title, QStringLiteral("Yamanero"));
        QCOMPARE(label,
                 QStringLiteral("This is a registration requirement for all contestants. Incomplete name entry "
                                "means disqualification \nfrom playing the game and will automatically "
                                "terminate the program.\n\nEnter your nickname: "));
        QVERIFY(value.isEmpty());
        QVERIFY(plain);
        // Two spaces before and one after come back untouched: the dialog does not trim, and
        // leaves judging the entry to its caller.
        QCOMPARE(typed, std::string("  Juan "));
    }

    void cancelInTheNicknameDialogGivesTheEmptyText()
    {
        test::ModalAnswerer answerer;
        answerer.CancelNickname();
        QtStartupDialogs dialogs;
        QCOMPARE(dialogs.InputBox("Enter your nickname: ", "Yamanero"), std::string());
    }

    void refusedEntryShowsTheUntitledRefusalAndNeverTheWindow_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Cancel") << true << QString();
        // Blank entries are refused just like Cancel, though spaces around a real nickname are
        // accepted and kept, as the next test shows.
        QTest::newRow("spaces only") << false << QStringLiteral("   ");
    }

    void refusedEntryShowsTheUntitledRefusalAndNeverTheWindow()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        ShowCounter counter;
        // Installed before the run, because a window that was shown and closed again could not be
        // noticed once RunGame has returned.
        qApp->installEventFilter(&counter);
        test::ModalAnswerer answerer;
        if (cancel)
            answerer.CancelNickname();
        else
            answerer.TypeNickname(typed);
        // Queued after the nickname's answer, for the refusal box that follows the dialog.
        answerer.Press(QStringLiteral("OK"));
        test::ScriptedRandom random;
        random.SetFallback(0.0);
        TimerClock clock;

        QCOMPARE(RunGame(*qApp, random, clock), 0);
        qApp->removeEventFilter(&counter);

        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        // With nothing unexpected and nothing left over, the program asked for exactly the boxes
        // planned.
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(counter.shown, 0);
        // The nickname dialog is not among the boxes seen, so one is the refusal alone.
        QCOMPARE(answerer.Seen().size(), std::size_t(1));
        const test::BoxOnScreen& box = answerer.Seen().front();
        QCOMPARE(box.text, QStringLiteral("Sorry, You are disqualified from playing the game."));
        // A box without a title of its own goes by the application's display name; the next line
        // pins down what that name is.
        QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
        QCOMPARE(box.title, QStringLiteral("Yamanero"));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.format, Qt::PlainText);
    }

    void acceptedNicknameIsKeptAsTypedAndCtrlZEndsTheProgram()
    {
        test::ModalAnswerer answerer;
        answerer.TypeNickname(QStringLiteral(" <b>x</b> "));
        test::ScriptedRandom random;
        random.SetFallback(0.0);
        TimerClock clock;
        bool sweeping = false, timerOn = false, closedAtOnce = false;
        WhenWindowIsUp([&](Form1& form) {
            sweeping = FromDisplay(form.findChild<QLabel*>("lblQuestion")->text()) == test::texts::Welcome();
            timerOn = clock.IsRunning();
            // The game hands the keyboard to its window by itself.
            QVERIFY(QTest::qWaitForWindowActive(&form, test::Bound()));
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            // Read straight after the key press, before control returns to the program's event
            // loop: the window must be hidden and the clock stopped by the key's own handling.
            closedAtOnce = !form.isVisible() && !clock.IsRunning();
        });

        QCOMPARE(RunGame(*qApp, random, clock), 0);

        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        QCOMPARE(strNickname, std::string(" <b>x</b> "));
        QVERIFY(sweeping);
        QVERIFY(timerOn);
        QVERIFY(closedAtOnce);
        QVERIFY(!GameWindow());
    }

    void theFirstSweepRunsOnTheRealTimerUpToTheQuestion()
    {
        test::ModalAnswerer answerer;
        answerer.TypeNickname(QStringLiteral("Juan"));
        test::ScriptedRandom random;
        random.SetFallback(0.0);
        TimerClock clock;
        QStringList log;
        WhenWindowIsUp([&](Form1& form) {
            auto* a = form.findChild<QLabel*>("lblChoices_0");
            auto* question = form.findChild<QLabel*>("lblQuestion");
            // The real sweep: 30 ticks of 150 ms before the first question.
            QElapsedTimer elapsed;
            elapsed.start();
            const QString welcome = question->text();
            // The text found at the start is the baseline, so the wait ends at the first change,
            // when the question replaces the welcome.
            QTRY_VERIFY_WITH_TIMEOUT(question->text() != welcome, test::Bound(8000));
            // The full sweep is 30 x 150 = 4500 ms. The limit is 200 ms lower because the
            // measuring starts only once the poll has found the window, when the sweep is already
            // under way.
            log << QStringLiteral("sweep %1").arg(elapsed.elapsed() >= 4300 ? "took its time" : "too fast");
            // The space after the full stop matters: a choice without an answer reads just "A.",
            // which does not match.
            log << (a->text().startsWith(QStringLiteral("A. ")) ? "question up" : "no choices");
            QVERIFY(!clock.IsRunning());
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        });

        QCOMPARE(RunGame(*qApp, random, clock), 0);

        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        QCOMPARE(log, (QStringList{"sweep took its time", "question up"}));
        QVERIFY(!GameWindow());
    }

    void gameFromTheNicknameToAWrongAnswerPlayAgainAndNoToTheEnd()
    {
        test::ModalAnswerer answerer;
        answerer.TypeNickname(QStringLiteral("Juan"));
        // Every draw 0: question 0 of its level, and the right answer always on A.
        test::ScriptedRandom random;
        random.SetFallback(0.0);
        // The sweeps' ticks by hand: the real one is timed above.
        test::HandClock clock;
        QStringList log;
        WhenWindowIsUp([&](Form1& form) {
            // These pointers serve both games: playing again resets the labels of the same window.
            auto* a = form.findChild<QLabel*>("lblChoices_0");
            auto* b = form.findChild<QLabel*>("lblChoices_1");
            auto* question = form.findChild<QLabel*>("lblQuestion");
            test::WindowDriver player(form, clock);
            auto click = [&](QLabel* label) { player.ClickAt(label); };
            const QString welcome = question->text();
            // The sweep up to the first question, after which the clock stops.
            log << QStringLiteral("%1 ticks").arg(clock.Tick(100));
            log << (a->text().startsWith(QStringLiteral("A. ")) ? "question up" : "no choices");
            QVERIFY(!clock.IsRunning());

            // Each answer is queued before its click, since the click returns only after the box
            // it brings up has been answered.
            answerer.Press(QStringLiteral("OK"));
            click(a);
            log << form.findChild<QLabel*>("lblTotalWin")->text();
            answerer.Press(QStringLiteral("Yes"));
            click(b); // wrong: play again
            // Yes has already put the opening look back by the time the click returns: the welcome
            // text, and choice A emptied to its bare letter.
            log << (question->text() == welcome ? "welcome back" : "no welcome") << a->text();
            // The new game sweeps again, up to its question.
            QVERIFY(clock.IsRunning());
            // Asks for more ticks than a sweep has; the clock stops itself at the question, so 30
            // of the 100 are delivered.
            log << QStringLiteral("%1 ticks").arg(clock.Tick(100));
            QVERIFY(question->text() != welcome);
            QVERIFY(!clock.IsRunning());
            answerer.Press(QStringLiteral("No"));
            click(b); // wrong again: No ends the program
        });

        QCOMPARE(RunGame(*qApp, random, clock), 0);

        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        QCOMPARE(answerer.Pending(), 0);
        // In order: first sweep, its question, the total after one right answer, the two signs of
        // the reset, and the second sweep. A step that fails inside the callback leaves the list
        // short.
        QCOMPARE(log, (QStringList{"30 ticks", "question up", "1000", "welcome back", "A.", "30 ticks"}));
        const auto& seen = answerer.Seen();
        // One box for the right answer and one for each of the two wrong ones.
        QCOMPARE(seen.size(), std::size_t(3));
        QCOMPARE(seen[0].text, QStringLiteral("Tama!"));
        QCOMPARE(seen[0].title, QStringLiteral("Yamanero"));
        QCOMPARE(seen[0].icon, QMessageBox::Information);
        QVERIFY(seen[1].text.startsWith(QStringLiteral("Bokya! Ang tamang sagot ay A. ")));
        QVERIFY(seen[1].text.endsWith(QStringLiteral(". Thank you for joining Yamanero. Do you want to play again?")));
        // The play-again title ends in a full stop, unlike the "Yamanero" over the right answer;
        // the two are kept distinct.
        QCOMPARE(seen[1].title, QStringLiteral("Yamanero."));
        QCOMPARE(seen[1].buttons, (QStringList{"No", "Yes"}));
        QCOMPARE(seen[1].icon, QMessageBox::NoIcon);
        QVERIFY(!GameWindow());
    }
};

QTEST_MAIN(StartupWindowTest)
#include "startup_window_test.moc"
