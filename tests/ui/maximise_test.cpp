// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window and its boxes are of fixed size: whatever asks to maximise them or make them
// full screen (a compositor's state change, the toolkit's own title bar, the program itself), they
// stay at their size and place, and they ask for nothing but a close button.

#include "gamewindow.h"
#include "messagedialog.h"
#include "offscreen.h"
#include "timebounds.h"

#include <QApplication>
#include <qpa/qwindowsysteminterface.h>
#include <QTest>
#include <QWindow>

using namespace yamanero;

namespace {

enum class Request { CompositorMaximises, CompositorFullScreen, TitleBarMaximises, ProgramMaximises };

/// Asks `window` to grow the way `request` does.
void Ask(QWidget* window, Request request)
{
    switch (request) {
    case Request::CompositorMaximises:
        // What the platform reports when the compositor or window manager has maximised it.
        QWindowSystemInterface::handleWindowStateChanged(window->windowHandle(), Qt::WindowMaximized);
        QWindowSystemInterface::flushWindowSystemEvents();
        break;
    case Request::CompositorFullScreen:
        QWindowSystemInterface::handleWindowStateChanged(window->windowHandle(), Qt::WindowFullScreen);
        QWindowSystemInterface::flushWindowSystemEvents();
        break;
    case Request::TitleBarMaximises:
        // What a double click on a frame the toolkit draws itself asks for.
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        break;
    case Request::ProgramMaximises:
        window->showMaximized();
        break;
    }
}

/// Waits until the request is undone, then checks the window is as it was.
void CheckUnchanged(QWidget* window, const QRect& frame, const QRect& client)
{
    QTRY_COMPARE_WITH_TIMEOUT(window->windowState(), Qt::WindowNoState, test::Bound());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowHandle()->windowStates(), Qt::WindowNoState, test::Bound());
    // The platform gives the window its size back after the state.
    QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), client, test::Bound());
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), frame, test::Bound());
    QCOMPARE(window->windowState(), Qt::WindowNoState);
}

} // namespace

Q_DECLARE_METATYPE(Request)

class MaximiseTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { test::UseOffscreenUnlessSet(); }

private:
    std::string nickname_ = "Juan";
    std::unique_ptr<test::GameWindow> window_;

    static void Requests()
    {
        QTest::addColumn<Request>("request");
        QTest::newRow("the compositor maximises it") << Request::CompositorMaximises;
        QTest::newRow("the compositor makes it full screen") << Request::CompositorFullScreen;
        QTest::newRow("a double click on the toolkit's title bar") << Request::TitleBarMaximises;
        QTest::newRow("showMaximized") << Request::ProgramMaximises;
    }

    /// Shows a box the test reads while it stays up, with the answerer told to leave it be.
    void ShowAndKeep(MessageDialog& box)
    {
        window_->answerer.Then([](QWidget*) {});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        QTRY_COMPARE_WITH_TIMEOUT(window_->answerer.Pending(), 0, test::Bound());
    }

private slots:
    void init()
    {
        window_ = std::make_unique<test::GameWindow>(nickname_);
        window_->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->form, test::Bound()));
    }
    void cleanup() { window_.reset(); }

    void theWindowStaysAsItIs_data() { Requests(); }
    void theWindowStaysAsItIs()
    {
        QFETCH(Request, request);
        Form1& form = window_->form;
        const QRect frame = form.frameGeometry();
        const QRect client = form.geometry();
        Ask(&form, request);
        CheckUnchanged(&form, frame, client);
    }

    void aBoxStaysAsItIs_data() { Requests(); }
    void aBoxStaysAsItIs()
    {
        QFETCH(Request, request);
        MessageDialog box(&window_->form, QStringLiteral("Tama!"), Buttons::Ok, Icon::Information,
                          QStringLiteral("Yamanero"));
        ShowAndKeep(box);
        const QRect frame = box.frameGeometry();
        const QRect client = box.geometry();
        Ask(&box, request);
        CheckUnchanged(&box, frame, client);
    }

    // The flags the toolkit draws its own frame from, and turns into the Motif hints on X.
    void everyWindowAsksForACloseButtonOnly()
    {
        MessageDialog box(&window_->form, QStringLiteral("Tama!"), Buttons::YesNo, Icon::None,
                          QStringLiteral("Yamanero"));
        ShowAndKeep(box);
        for (QWidget* window : {static_cast<QWidget*>(&window_->form), static_cast<QWidget*>(&box)}) {
            const Qt::WindowFlags flags = window->windowHandle()->flags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
            QCOMPARE(window->minimumSize(), window->maximumSize());
        }
    }
};

QTEST_MAIN(MaximiseTest)
#include "maximise_test.moc"
