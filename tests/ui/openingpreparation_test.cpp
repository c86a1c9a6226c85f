// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work done while the nickname dialog waits: it starts only once a window has been painted,
// it prepares the picture for the screen's density, it builds the game window last, hidden, and a
// window built after it or by it, however little of it was done, looks the same to the pixel as
// one built without it.

#include "gamewindow.h"
#include "offscreen.h"
#include "openingpreparation.h"
#include "stage.h"

#include <QApplication>
#include <QDialog>
#include <QPixmapCache>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

using namespace yamanero;

namespace {

int ScreenScale()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0 ? 2 : 1;
}

/// The opening window as the player first sees it, with its sweep held so that no tick lights a
/// rung between two pictures.
QImage OpeningPicture(const std::string& nickname)
{
    test::GameWindow window(nickname);
    window.form.Timer()->stop();
    window.form.show();
    if (!QTest::qWaitForWindowExposed(&window.form))
        qFatal("the window was never exposed");
    return window.form.grab().toImage();
}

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
        QTest::qWait(100);
        QVERIFY(!preparation.PictureStarted());
        QVERIFY(!preparation.TextsDone());
        preparation.Finish();
        QPixmap cached;
        QVERIFY(!QPixmapCache::find(Stage::PreparedSetKey(ScreenScale()), &cached));
    }

    void theDialogsPaintStartsItAndThePictureIsTheScreensOwn()
    {
        OpeningPreparation preparation;
        QDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(preparation.TextsDone());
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
        TimerTicks ticks;
        std::optional<Form1> form;
        OpeningPreparation preparation([&] { form.emplace(boxes, ticks); });
        auto dialog = std::make_unique<QDialog>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY(preparation.LastDone());
        QVERIFY(preparation.TextsDone());
        QVERIFY(form.has_value());
        // While the dialog waits the window is nowhere: not shown, not even a window of the
        // display server's, so the desktop and a screen reader meet the dialog alone; and no sweep
        // ticks.
        QVERIFY(!form->isVisible());
        QVERIFY(!form->windowHandle());
        QCOMPARE(QGuiApplication::topLevelWindows(), QWindowList{dialog->windowHandle()});
        QVERIFY(!form->Timer()->isActive());

        dialog.reset();
        preparation.Finish();
        test::ModalAnswerer answerer;
        test::ScriptedRandom random = test::ZeroPastTheScript();
        Game game(*form, random, nickname_);
        form->Load(game);
        // The sweep starts with the game.
        QVERIFY(form->Timer()->isActive());
        form->Timer()->stop();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*form));
        QCOMPARE(form->grab().toImage(), unprepared_);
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
        QVERIFY(!preparation->TextsDone() || turns > 0);
        // Nothing more is done once the window is being built.
        QTest::qWait(50);
        const bool doneAfterFinish = preparation->TextsDone();
        QCOMPARE(OpeningPicture(nickname_), unprepared_);
        QCOMPARE(preparation->TextsDone(), doneAfterFinish);
        // The window is then built after Enter, never by the preparation.
        QVERIFY(!built);
        QVERIFY(!preparation->LastDone());
    }
};

QTEST_MAIN(OpeningPreparationTest)
#include "openingpreparation_test.moc"
