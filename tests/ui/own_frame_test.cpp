// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame the game draws itself where the toolkit would draw one with minimise and maximise
// (a Wayland compositor that leaves frames to the program): the game window and its boxes get a
// title bar with their title and a close button only, and keep their own sizes below it.

#include "gamewindow.h"
#include "messagedialog.h"
#include "messagetext.h"
#include "offscreen.h"
#include "ownframe.h"
#include "timebounds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace yamanero;

namespace {

QWidget* TitleBarOf(QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("ownTitleBar"), Qt::FindDirectChildrenOnly);
}

/// The bar's buttons, by accessible name.
QStringList ButtonsOf(QWidget* bar)
{
    QStringList names;
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        names << button->accessibleName();
    return names;
}

} // namespace

class OwnFrameTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { test::UseOffscreenUnlessSet(); }

private:
    std::string nickname_ = "Juan";

private slots:
    void init() { SetOwnFrames(true); }
    void cleanup() { SetOwnFrames(false); }

    // Where the toolkit frames windows itself, as it does here on the offscreen platform, the
    // nickname dialog teaches the game nothing: only a Wayland compositor's frames count.
    void onlyAWaylandFrameIsLearnt()
    {
        SetOwnFrames(false);
        QWidget dialog;
        LearnFramesFrom(&dialog);
        dialog.show();
        // What the game learns, it learns as the dialog is first exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::Bound()));
        QVERIFY(!OwnFrames());
    }

    void theWindowHasATitleBarWithACloseButtonOnly_data()
    {
        QTest::addColumn<bool>("learntLate");
        QTest::newRow("known as the window is built") << false;
        // Built while the nickname dialog waits, before the dialog has told how frames are drawn.
        QTest::newRow("learnt after the window was built") << true;
    }

    void theWindowHasATitleBarWithACloseButtonOnly()
    {
        QFETCH(bool, learntLate);
        // Put together as start-up puts it together, with the frame learnt in between if so.
        SetOwnFrames(!learntLate);
        test::ScriptedRandom random = test::ZeroPastTheScript();
        DialogPresenter boxes;
        TimerClock clock;
        WindowAssembly assembly(boxes, clock);
        Form1& form = assembly.Build();
        test::ModalAnswerer answerer;
        SetOwnFrames(true);
        assembly.Load(random, nickname_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, test::Bound()));
        // Centred as it is, bar and all, by one placement however often it was asked for.
        QCOMPARE(form.frameGeometry().center(), form.screen()->availableGeometry().center());
        QCOMPARE(form.findChildren<QObject*>(QStringLiteral("yamaneroPlacement")).size(), 1);
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QWidget* bar = TitleBarOf(&form);
        QVERIFY(bar);
        QCOMPARE(ButtonsOf(bar), QStringList{QStringLiteral("Close")});
        QCOMPARE(bar->geometry(), QRect(0, 0, form.width(), bar->height()));
        QVERIFY(bar->focusPolicy() == Qt::NoFocus);
        // A frame's close button: flat, with the style's cross, and never in the keyboard's way
        // (Space on it would end the game).
        auto* close = bar->findChild<QToolButton*>();
        QVERIFY(!close->icon().isNull());
        QVERIFY(close->autoRaise());
        QCOMPARE(close->focusPolicy(), Qt::NoFocus);
        // Square, centred in the bar's height and as far in from its right end as from its top.
        const QRect button = close->geometry();
        QCOMPARE(button.width(), button.height());
        QCOMPARE(button.top() * 2 + button.height(), bar->height());
        QCOMPARE(button.height(), bar->height() - 6);
        QCOMPARE(bar->width() - 1 - button.right(), 6);
        // The client area stays as it is, below the bar and the menu bar.
        QCOMPARE(form.centralWidget()->size(), QSize(642, 449));
        QVERIFY(form.menuBar()->geometry().top() >= bar->geometry().bottom() + 1);
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // A double click on the bar leaves the window as it is.
        const QRect before = form.geometry();
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
        // Whatever the double click asked of the platform is delivered, and nothing undone yet.
        QCoreApplication::processEvents();
        QCOMPARE(form.windowState(), Qt::WindowNoState);
        QCOMPARE(form.geometry(), before);
        // Its close button closes the window, as a frame's does.
        QTest::mouseClick(bar->findChild<QToolButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), test::Bound());
    }

    // The bar paints what a frame shows: the window's icon at its left, its title, a line under
    // it, on the window's colour a shade darker (less so for a window in the background).
    void theBarShowsTheIconAndTitleAndItsWindowsActivity()
    {
        test::GameWindow window(nickname_);
        window.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.form, test::Bound()));
        window.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form, test::Bound()));
        QWidget* bar = TitleBarOf(&window.form);
        QVERIFY(bar);
        // A desktop's palette, such as Plasma's, greys the text of a window in the background.
        QPalette desktop = window.form.palette();
        desktop.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
        window.form.setPalette(desktop);
        const QPalette colours = bar->palette();
        QVERIFY(colours.color(QPalette::Inactive, QPalette::WindowText) != colours.color(QPalette::WindowText));
        auto inColour = [](const QImage& image, const QRect& area, const QColor& colour) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) == colour.rgba())
                        return true;
            return false;
        };
        auto differs = [](const QImage& image, const QRect& area, const QColor& from) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) != from.rgba())
                        return true;
            return false;
        };
        const QImage active = bar->grab().toImage();
        QCOMPARE(active.size(), QSize(window.form.width(), 30));
        const QColor shade = colours.color(QPalette::Window).darker(112);
        QCOMPARE(active.pixel(bar->width() / 2, 1), shade.rgba());
        QCOMPARE(active.pixel(bar->width() / 2, 29), colours.color(QPalette::Mid).rgba());
        // The icon, 16 pixels square from 6 across and 7 down, and nothing left of it.
        QVERIFY(differs(active, QRect(6, 7, 16, 16), shade));
        QVERIFY(!differs(active, QRect(0, 1, 6, 28), shade));
        QVERIFY(!differs(active, QRect(6, 1, 16, 6), shade));
        // The title, centred between the icon and the close button, in the window's text colour.
        const QRect title(bar->width() / 2 - 40, 8, 80, 14);
        QVERIFY(inColour(active, title, colours.color(QPalette::Active, QPalette::WindowText)));

        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!window.form.isActiveWindow());
        const QImage inactive = bar->grab().toImage();
        QCOMPARE(inactive.pixel(bar->width() / 2, 1), colours.color(QPalette::Window).darker(104).rgba());
        // The title in the desktop's colour for a window in the background.
        QVERIFY(inColour(inactive, title, colours.color(QPalette::Inactive, QPalette::WindowText)));
        QVERIFY(!inColour(inactive, title, colours.color(QPalette::Active, QPalette::WindowText)));
    }

    // The bar watches its window without taking anything from it: the window still gets its keys
    // and paints.
    void theBarLeavesTheWindowItsOwnEvents()
    {
        class Counting : public QWidget {
        public:
            int keys = 0;
            int paints = 0;

        protected:
            void keyPressEvent(QKeyEvent*) override { ++keys; }
            void paintEvent(QPaintEvent*) override { ++paints; }
        };
        Counting window;
        UseOwnFrame(&window);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, test::Bound()));
        QTRY_VERIFY(window.paints > 0);
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.keys, 1);
    }

    void aBoxHasTheBarTooAndItsCloseButtonAnswersNo()
    {
        test::GameWindow window(nickname_);
        window.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.form, test::Bound()));
        QSize textSize;
        window.answerer.Then([&textSize](QWidget* modal) {
            QWidget* bar = TitleBarOf(modal);
            QVERIFY(bar);
            QCOMPARE(ButtonsOf(bar), QStringList{QStringLiteral("Close")});
            // The text and the buttons stand below the bar, all inside the box.
            auto* text = modal->findChild<MessageText*>();
            QVERIFY(text->geometry().top() > bar->geometry().bottom());
            for (QAbstractButton* button : qobject_cast<MessageDialog*>(modal)->buttons())
                QVERIFY(modal->rect().contains(button->geometry()));
            textSize = text->size();
            QTest::mouseClick(bar->findChild<QToolButton*>(), Qt::LeftButton);
        });
        const Answer answer = MessageDialog::Show(
            {&window.form, "Is that your final answer?", Buttons::YesNo, Icon::None, "Yamanero", Answer::Yes});
        QCOMPARE(window.answerer.Pending(), 0);
        QCOMPARE(answer, Answer::No);
        QVERIFY(textSize.height() > 0);
    }
};

QTEST_MAIN(OwnFrameTest)
#include "own_frame_test.moc"
