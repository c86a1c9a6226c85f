// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a Wayland compositor that leaves the frames to the program, as GNOME's does: run by
// tests/desktop/under-wayland.sh as a client of a headless mutter. The nickname dialog, the first
// window of a run, teaches the game that the toolkit would draw the frames; from then on the game
// draws its own title bar, with the title and a close button only, and the toolkit none.

#include "gamewindow.h"
#include "inputdialog.h"
#include "ownframe.h"
#include "timebounds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace yamanero;

namespace {

QWidget* TitleBarOf(QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("ownTitleBar"), Qt::FindDirectChildrenOnly);
}

/// What the game left behind on a window to learn from it, besides the window's own children.
int LearnersOn(const QObject* window)
{
    int learners = 0;
    for (const QObject* child : window->children())
        learners += QByteArray(child->metaObject()->className()).endsWith("FrameLearner") ? 1 : 0;
    return learners;
}

/// The bar's colour at the middle of its top, as it paints itself now.
QRgb BarShade(QWidget* bar)
{
    return bar->grab().toImage().pixel(bar->width() / 2, 1);
}

} // namespace

class WaylandFrameTest : public QObject {
    Q_OBJECT

private:
    std::string nickname_ = "Juan";

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"), "runs on a Wayland compositor");
    }

    // The player types the nickname in the dialog and presses Return, as on any desktop; by then
    // the game knows the toolkit draws the frames there.
    void theNicknameDialogTeachesTheFrames()
    {
        SetOwnFrames(false);
        test::ModalAnswerer answerer;
        bool learnt = false;
        bool shown = false;
        bool framed = false;
        bool closed = false;
        answerer.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            // Learnt as the dialog is first shown; whatever it learnt, the dialog is closed after.
            learnt = QTest::qWaitFor([] { return OwnFrames(); }, test::Bound());
            // Up on the screen: the compositor gives it the keyboard.
            shown = QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, test::Bound());
            // The toolkit's own frame, which the game learnt from.
            framed = !dialog->windowHandle()->frameMargins().isNull();
            auto* line = dialog->findChild<QLineEdit*>();
            QTest::keyClicks(line, QStringLiteral("Juan"));
            QTest::keyClick(line, Qt::Key_Return);
            closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, test::Bound());
            // A dialog the keys could not close is closed here, so that the test goes on to fail.
            if (!closed)
                dialog->reject();
        });
        const std::string typed = ShowInputDialog("Enter your nickname:", "Yamanero");
        QVERIFY2(shown, "the nickname dialog never came up");
        QVERIFY2(framed, "the toolkit drew no frame around the nickname dialog");
        QVERIFY2(learnt, "the nickname dialog taught the game nothing");
        QVERIFY2(closed, "Return did not close the nickname dialog");
        QCOMPARE(QString::fromStdString(typed), QStringLiteral("Juan"));
        QVERIFY(OwnFrames());
        QCOMPARE(answerer.Pending(), 0);
    }

    // Having learnt it, the learner goes: nothing of it stays on the window.
    void theLearnerGoesOnceItHasLearnt()
    {
        SetOwnFrames(false);
        QWidget window;
        window.resize(200, 100);
        LearnFramesFrom(&window);
        QCOMPARE(LearnersOn(&window), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, test::Bound()));
        QTRY_VERIFY_WITH_TIMEOUT(OwnFrames(), test::Bound());
        QTRY_COMPARE_WITH_TIMEOUT(LearnersOn(&window), 0, test::Bound());
    }

    // The game window under the bar the game draws: the toolkit draws no frame around it, the bar
    // holds a close button only, and it shows whether the window is the one the player works in.
    void theWindowHasTheGamesOwnBar()
    {
        SetOwnFrames(true);
        test::GameWindow window(nickname_);
        window.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.form, test::Bound()));
        QVERIFY(window.form.windowHandle()->frameMargins().isNull());
        QWidget* bar = TitleBarOf(&window.form);
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(0, 0, window.form.width(), 30));
        QStringList buttons;
        for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
            buttons << button->accessibleName();
        QCOMPARE(buttons, QStringList{QStringLiteral("Close")});
        QCOMPARE(window.form.centralWidget()->size(), QSize(642, 449));

        const QColor background = bar->palette().color(QPalette::Window);
        // The toolkit waits for no activation on Wayland: the compositor activates the new window.
        QTRY_VERIFY_WITH_TIMEOUT(window.form.isActiveWindow(), test::Bound());
        QTRY_COMPARE_WITH_TIMEOUT(BarShade(bar), background.darker(112).rgba(), test::Bound());
        // Another window taken up by the compositor: the game's bar goes lighter, and darker again
        // as the game comes back.
        // The bar is painted again each time, as the compositor shows it.
        class Paints : public QObject {
        public:
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    painted.append(static_cast<QWidget*>(watched)->window()->isActiveWindow());
                return false;
            }
            QList<bool> painted;
        } paints;
        bar->installEventFilter(&paints);
        auto other = std::make_unique<QWidget>();
        other->resize(100, 100);
        other->show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.form.isActiveWindow(), test::Bound());
        QTRY_VERIFY_WITH_TIMEOUT(paints.painted.contains(false), test::Bound());
        QTRY_COMPARE_WITH_TIMEOUT(BarShade(bar), background.darker(104).rgba(), test::Bound());
        paints.painted.clear();
        other.reset();
        QTRY_VERIFY_WITH_TIMEOUT(window.form.isActiveWindow(), test::Bound());
        QTRY_VERIFY_WITH_TIMEOUT(paints.painted.contains(true), test::Bound());
        QTRY_COMPARE_WITH_TIMEOUT(BarShade(bar), background.darker(112).rgba(), test::Bound());
        SetOwnFrames(false);
    }
};

QTEST_MAIN(WaylandFrameTest)
#include "wayland_frame_test.moc"
