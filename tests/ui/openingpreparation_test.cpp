// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work done while the nickname dialog waits: it starts only once a window has been painted,
// it prepares the picture for the screen's density, it builds the game window last, hidden, and a
// window built after it or by it, however little of it was done, looks the same to the pixel as
// one built without it.

#include "eventturns.h"
#include "gamewindow.h"
#include "offscreen.h"
#include "openingpreparation.h"
#include "stage.h"
#include "timebounds.h"

#include <QApplication>
#include <QDialog>
#include <QPixmapCache>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace yamanero;

namespace {

/// Turns of the event loop for "nothing more came of it": more than the opening has texts.
constexpr int kTurns = 40;

int ScreenScale()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0 ? 2 : 1;
}

/// The opening window as the player first sees it, with its clock in the test's hand so that no
/// tick lights a rung between two pictures.
QImage OpeningPicture(const std::string& nickname)
{
    test::HandTimedWindow window(nickname);
    window.form.show();
    if (!QTest::qWaitForWindowExposed(&window.form, test::Bound()))
        qFatal("the window was never exposed");
    return window.form.grab().toImage();
}

/// Counts the turns of every timer that fires at each pass of the event loop (a repeating timer of
/// no interval), which keeps a processor busy for as long as it runs.
class BusyTurnCounter : public QObject {
public:
    BusyTurnCounter() { qApp->installEventFilter(this); }
    int turns = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            if (const auto* timer = qobject_cast<const QTimer*>(watched);
                timer && timer->interval() == 0 && !timer->isSingleShot())
                ++turns;
        return false;
    }
};

} // namespace

class OpeningPreparationTest : public QObject {
    Q_OBJECT

private:
    std::string nickname_ = "Juan";
    QImage unprepared_;

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase() { unprepared_ = OpeningPicture(nickname_); }
    void init() { QPixmapCache::clear(); }

    void nothingStartsBeforeAWindowIsPainted()
    {
        OpeningPreparation preparation;
        // Whatever it queued for itself has had its turns.
        QVERIFY(test::LetQueuedCallsRun(kTurns));
        QVERIFY(!preparation.PictureStarted());
        QVERIFY(!preparation.TextsDone());
        preparation.Finish();
        QPixmap cached;
        QVERIFY(!QPixmapCache::find(Stage::PreparedSetKey(ScreenScale()), &cached));
    }

    // A refused nickname ends the program without Finish, often while the picture is still being
    // painted, and the dialog has painted again meanwhile: the work was begun once, and the
    // preparation waits for its painter as it goes, so the program ends cleanly (a second painter
    // or one left running would abort it).
    void aRefusedEntryEndsItWhileThePictureIsPainted()
    {
        {
            OpeningPreparation preparation;
            QDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::Bound()));
            QTRY_VERIFY_WITH_TIMEOUT(preparation.PictureStarted(), test::Bound());
            // The dialog paints again as the player types: the work is begun only once.
            dialog.repaint();
            QVERIFY(test::LetQueuedCallsRun(kTurns));
        }
        QPixmap cached;
        QVERIFY(!QPixmapCache::find(Stage::PreparedSetKey(ScreenScale()), &cached));
    }

    void theDialogsPaintStartsItAndThePictureIsTheScreensOwn()
    {
        OpeningPreparation preparation;
        QDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::Bound()));
        QTRY_VERIFY_WITH_TIMEOUT(preparation.TextsDone(), test::Bound());
        QVERIFY(preparation.PictureStarted());
        preparation.Finish();

        QPixmap cached;
        QVERIFY(QPixmapCache::find(Stage::PreparedSetKey(ScreenScale()), &cached));
        const QImage painted = Stage::PaintSet(ScreenScale());
        // On a dense screen this is the twice-as-large picture.
        QCOMPARE(painted.size(), QSize(642, 450) * ScreenScale());
        QCOMPARE(cached.devicePixelRatio(), painted.devicePixelRatio());
        QCOMPARE(cached.toImage().convertToFormat(painted.format()), painted);

        // The window takes the picture, and looks as one built without any preparation.
        QCOMPARE(OpeningPicture(nickname_), unprepared_);
        QVERIFY(!QPixmapCache::find(Stage::PreparedSetKey(ScreenScale()), &cached));
    }

    void theWindowBuiltWhileTheDialogWaitsIsHiddenUntilItsGameAndThenTheSame()
    {
        DialogPresenter boxes;
        test::HandClock clock;
        WindowAssembly assembly(boxes, clock);
        OpeningPreparation preparation([&] { assembly.Build(); });
        auto dialog = std::make_unique<QDialog>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY_WITH_TIMEOUT(preparation.LastDone(), test::Bound());
        QVERIFY(preparation.TextsDone());
        QVERIFY(assembly.Built());
        // Its work done, it leaves the event loop idle while the player types.
        {
            const BusyTurnCounter busy;
            QVERIFY(test::LetQueuedCallsRun(kTurns));
            QCOMPARE(busy.turns, 0);
        }
        Form1& form = assembly.Window();
        // While the dialog waits the window is nowhere: not shown, not even a window of the
        // display server's, so the desktop and a screen reader meet the dialog alone; and no sweep
        // ticks.
        QVERIFY(!form.isVisible());
        QVERIFY(!form.windowHandle());
        QCOMPARE(QGuiApplication::topLevelWindows(), QWindowList{dialog->windowHandle()});
        QVERIFY(!clock.IsRunning());

        dialog.reset();
        preparation.Finish();
        test::ModalAnswerer answerer;
        test::ScriptedRandom random = test::ZeroPastTheScript();
        assembly.Load(random, nickname_);
        // The sweep starts with the game; its ticks are in the test's hand, so none lights a rung
        // before the picture.
        QVERIFY(clock.IsRunning());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, test::Bound()));
        QCOMPARE(form.grab().toImage(), unprepared_);
    }

    void enterPressedBeforeTheWorkIsDoneStillGivesTheSameWindow_data()
    {
        QTest::addColumn<int>("turns");
        // Turns of the event loop the player leaves the dialog before Enter: none (not even its
        // first paint), one (the work has only just started), a few (part of the texts done).
        QTest::newRow("at once") << 0;
        QTest::newRow("just after the dialog's paint") << 1;
        QTest::newRow("some texts done") << 6;
    }

    void enterPressedBeforeTheWorkIsDoneStillGivesTheSameWindow()
    {
        QFETCH(int, turns);
        bool built = false;
        auto preparation = std::make_unique<OpeningPreparation>([&built] { built = true; });
        auto dialog = std::make_unique<QDialog>();
        dialog->show();
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
        dialog.reset();
        preparation->Finish();
        const bool doneAtFinish = preparation->TextsDone();
        QVERIFY(!doneAtFinish || turns > 0);
        // Nothing more is done once the window is being built: the turns it had queued come and go.
        QVERIFY(test::LetQueuedCallsRun(kTurns));
        QCOMPARE(preparation->TextsDone(), doneAtFinish);
        QCOMPARE(OpeningPicture(nickname_), unprepared_);
        QCOMPARE(preparation->TextsDone(), doneAtFinish);
        // The window is then built after Enter, never by the preparation.
        QVERIFY(!built);
        QVERIFY(!preparation->LastDone());
    }
};

QTEST_MAIN(OpeningPreparationTest)
#include "openingpreparation_test.moc"
