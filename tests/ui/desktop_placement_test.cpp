// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's window and boxes stand under a real window manager, which gives them frames and
// is asked to maximise them: run by tests/desktop/under-wm.sh on an Xvfb with openbox or xfwm4, on
// a desktop screen and on one smaller than the window, with a window manager that starts late, and
// (the first test alone, YAMANERO_TEST_NO_WM set) on a bare Xvfb, which frames nothing.

#include "gamewindow.h"
#include "messagedialog.h"
#include "messagetext.h"
#include "ownframe.h"
#include "timebounds.h"
#include "windowframe.h"

#include <QAbstractNativeEventFilter>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace yamanero;

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* c = Connection();
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

/// What a pager, a task bar or a shortcut daemon sends: "maximise this window", to the window
/// manager through the root window.
void AskTheWindowManagerToMaximise(QWidget* window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = Atom("_NET_WM_STATE");
    event.data.data32[0] = 1; // add
    event.data.data32[1] = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    event.data.data32[2] = Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    event.data.data32[3] = 1; // from an application
    xcb_send_event(Connection(), 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(Connection());
}

/// The player's double click on the middle of the title bar, through the X server's test input.
void DoubleClickTheTitleBar(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const int titleHeight = window->geometry().top() - frame.top();
    const QPoint at(frame.center().x(), frame.top() + titleHeight / 2);
    xcb_connection_t* c = Connection();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(), static_cast<int16_t>(at.x()),
                        static_cast<int16_t>(at.y()), 0);
    for (int click = 0; click < 2; ++click) {
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(c);
}

/// The game's own requests so far have reached the X server: a reply comes after them.
void SyncWithTheServer()
{
    xcb_connection_t* c = Connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

/// Returns once the window manager has come to the requests the game and the test have sent so
/// far: asked, from a connection of the test's own, for the frame extents of a window it does not
/// manage, it answers only once it has handled all that came before the question.
bool RoundTripToTheWindowManager()
{
    SyncWithTheServer();
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(own)) {
        xcb_disconnect(own);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(own)).data;
    const xcb_window_t probe = xcb_generate_id(own);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(own, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = probe;
    ask.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t extents = Atom("_NET_FRAME_EXTENTS");
    xcb_send_event(own, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(own);
    bool answered = false;
    const QDeadlineTimer deadline(test::Bound(10000));
    while (!answered && !deadline.hasExpired() && !xcb_connection_has_error(own)) {
        xcb_generic_event_t* event = xcb_poll_for_event(own);
        if (!event) {
            // Until the connection has something to read.
            pollfd readable{xcb_get_file_descriptor(own), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(deadline.remainingTime()));
            continue;
        }
        // The answer is the frame extents themselves. openbox sets three other properties of the
        // window on its way there (its visible name and icon name, the actions it allows), and a
        // probe destroyed before it has done reads as garbage to it: on i386 it then crashes.
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        answered = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY && property->window == probe
                   && property->atom == extents;
        free(event);
    }
    xcb_disconnect(own);
    return answered;
}

/// Returns once the window manager has handled everything the game and the test have asked of it
/// so far, and the game has read all it answered: what the window manager will do about it, it has
/// done. After the round trip, the game changes a property of its window, whose notice reaches the
/// game after everything the window manager sent it before.
bool WaitForTheWindowManager(QWidget* window)
{
    // A placement the game had still to make is made, and sent.
    QCoreApplication::processEvents();
    if (!RoundTripToTheWindowManager())
        return false;
    static const xcb_atom_t marker = Atom("_YAMANERO_TEST_MARK");
    const auto id = static_cast<xcb_window_t>(window->winId());
    class Notice : public QAbstractNativeEventFilter {
    public:
        explicit Notice(xcb_window_t window)
            : window_(window)
        {
        }
        bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
        {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                noticed = noticed || (property->window == window_ && property->atom == marker);
            }
            return false;
        }
        bool noticed = false;

    private:
        xcb_window_t window_;
    } notice(id);
    QCoreApplication::instance()->installNativeEventFilter(&notice);
    const uint32_t value = 1;
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, id, marker, XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(Connection());
    return QTest::qWaitFor([&notice] { return notice.noticed; }, test::Bound(10000));
}

/// The player's drag from the screen's point `from`, `by` pixels, through the X server's test
/// input: pressed, moved in steps as a hand moves, each step once the window manager has seen the
/// one before, and released. With `pressed`, the press is handed to it before the window manager
/// is asked: for the game to read it, where the game asks for the move.
bool Drag(const QPoint& from, const QPoint& by, const std::function<bool()>& pressed = {})
{
    xcb_connection_t* c = Connection();
    const auto motion = [c](const QPoint& to) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(), static_cast<int16_t>(to.x()),
                            static_cast<int16_t>(to.y()), 0);
    };
    motion(from);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    bool seen = (!pressed || pressed()) && RoundTripToTheWindowManager();
    for (int step = 1; step <= 4 && seen; ++step) {
        motion(from + by * step / 4);
        seen = RoundTripToTheWindowManager();
    }
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    return RoundTripToTheWindowManager() && seen;
}

/// The player's drag of the window by the middle of its title bar, `by` pixels, through the X
/// server's test input: pressed, moved in steps as a hand moves, each step once the window manager
/// has seen the one before, and released.
bool DragTheTitleBar(QWidget* window, const QPoint& by)
{
    const QRect frame = window->frameGeometry();
    const int titleHeight = window->geometry().top() - frame.top();
    return Drag(QPoint(frame.center().x(), frame.top() + titleHeight / 2), by);
}
/// Waits until the game has placed the window in the frame the window manager gave it, or says it
/// never did. However long the window manager takes, the game places the window once it is framed.
bool WaitForFrame(QWidget* window)
{
    return QTest::qWaitFor([window] { return Placed(window) && window->frameGeometry() != window->geometry(); },
                           test::Bound(10000));
}

QRect Available(const QWidget* window)
{
    return window->screen()->availableGeometry();
}

/// A frame inside the available area, centred where it fits; where it does not, its top-left
/// corner stays inside, so that the title bar is in view (the game asks for the very corner; xfwm4
/// 4.20 keeps a window that does not fit a few pixels in from it).
void CheckPlaced(const QRect& frame, const QPoint& centre, const QRect& available)
{
    const QString where = QStringLiteral("frame %1,%2 %3x%4 in %5x%6, centre %7,%8")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height())
                              .arg(centre.x())
                              .arg(centre.y());
    QVERIFY2(frame.top() >= available.top() && frame.left() >= available.left(), qPrintable(where));
    if (frame.width() <= available.width()) {
        QVERIFY2(frame.right() <= available.right(), qPrintable(where));
        QVERIFY2(qAbs(frame.center().x() - centre.x()) <= 2 || frame.left() == available.left()
                     || frame.right() == available.right(),
                 qPrintable(where));
    }
    if (frame.height() <= available.height()) {
        QVERIFY2(frame.bottom() <= available.bottom(), qPrintable(where));
        QVERIFY2(qAbs(frame.center().y() - centre.y()) <= 2 || frame.top() == available.top()
                     || frame.bottom() == available.bottom(),
                 qPrintable(where));
    }
}

/// The index of the laid-out line that holds character `at` of the view's text.
int LineOf(MessageText* view, int at)
{
    view->document()->documentLayout()->documentSize();
    int line = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i, ++line) {
            const QTextLine l = lines->lineAt(i);
            const int from = block.position() + l.textStart();
            if (at >= from && at < from + l.textLength())
                return line;
        }
    }
    return -1;
}

} // namespace

class DesktopPlacementTest : public QObject {
    Q_OBJECT

private:
    std::string nickname_ = "Juan";
    std::unique_ptr<test::GameWindow> window_;

    Form1& Form() { return window_->form; }

    /// Shows a box over the game, for the test to read while it stays up.
    void ShowAndKeep(MessageDialog& box)
    {
        window_->answerer.Then([](QWidget*) {});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        QTRY_COMPARE_WITH_TIMEOUT(window_->answerer.Pending(), 0, test::Bound());
        QVERIFY2(WaitForFrame(&box), "the window manager gave the box no frame");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on X, under a window manager");
        QVERIFY(Connection());
    }

    void init()
    {
        window_ = std::make_unique<test::GameWindow>(nickname_);
        Form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
        // On a bare X server the window maps where the game put it before showing it.
        if (!qEnvironmentVariableIsSet("YAMANERO_TEST_NO_WM"))
            QVERIFY2(WaitForFrame(&Form()), "the window manager gave the window no frame");
    }
    void cleanup() { window_.reset(); }

    // Centred frame and all; on a screen smaller than the window, from the top left. With no window
    // manager, the window alone, as the game placed it.
    void theWindowStandsInsideTheScreenWithItsTitleBarInView()
    {
        const QRect available = Available(&Form());
        CheckPlaced(Form().frameGeometry(), available.center(), available);
        QCOMPARE(Form().centralWidget()->size(), QSize(642, 449));
        // Nothing but the game placed it: in the very centre.
        if (qEnvironmentVariableIsSet("YAMANERO_TEST_NO_WM"))
            QCOMPARE(Form().geometry().center(), available.center());
    }

    // A box stands centred over the game, frame over frame, and inside the screen.
    void aBoxStandsOverTheGame()
    {
        MessageDialog box(&Form(), QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        ShowAndKeep(box);
        CheckPlaced(box.frameGeometry(), Form().frameGeometry().center(), Available(&box));
        box.accept();
    }

    void aMaximiseRequestLeavesTheWindowAndABoxAsTheyAre_data()
    {
        QTest::addColumn<bool>("onABox");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("the window, _NET_WM_STATE") << false << false;
        QTest::newRow("the window, a double click on its title") << false << true;
        QTest::newRow("a box, _NET_WM_STATE") << true << false;
        QTest::newRow("a box, a double click on its title") << true << true;
    }
    void aMaximiseRequestLeavesTheWindowAndABoxAsTheyAre()
    {
        QFETCH(bool, onABox);
        QFETCH(bool, doubleClick);
        MessageDialog box(&Form(), QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        if (onABox)
            ShowAndKeep(box);
        QWidget* window = onABox ? static_cast<QWidget*>(&box) : &Form();
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        if (doubleClick)
            DoubleClickTheTitleBar(window);
        else
            AskTheWindowManagerToMaximise(window);
        // The window manager answers, the game undoes whatever it did, and the window manager
        // answers that.
        QVERIFY(WaitForTheWindowManager(window));
        QTRY_COMPARE_WITH_TIMEOUT(window->windowState(), Qt::WindowNoState, test::Bound());
        QVERIFY(WaitForTheWindowManager(window));
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), client, test::Bound());
        QCOMPARE(window->frameGeometry(), frame);
        if (onABox)
            box.accept();
    }

    // Once the window is up in its frame, where the player drags it, it stays: the game never
    // places it again, the window or a box.
    void thePlayersMoveStays_data()
    {
        QTest::addColumn<bool>("onABox");
        QTest::newRow("the window") << false;
        QTest::newRow("a box") << true;
    }
    void thePlayersMoveStays()
    {
        QFETCH(bool, onABox);
        MessageDialog box(&Form(), QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        if (onABox)
            ShowAndKeep(box);
        QWidget* window = onABox ? static_cast<QWidget*>(&box) : &Form();
        const QPoint by = QPoint(-40, -30) * (onABox ? 1 : -1);
        const QRect dragged = window->frameGeometry().translated(by);
        QVERIFY(DragTheTitleBar(window, by));
        // Where the hand left it, the frame went with the pointer: to the pixel, or one further
        // where the window manager rounds its own way (xfwm4 on i386, with the window larger than
        // the screen).
        const auto withThePointer = [&] {
            const QRect frame = window->frameGeometry();
            return frame.size() == dragged.size() && std::abs(frame.x() - dragged.x()) <= 1
                && std::abs(frame.y() - dragged.y()) <= 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(withThePointer(), test::Bound());
        const QRect left = window->frameGeometry();
        // Proof that nothing moves it back is the window manager having handled all it was sent
        // meanwhile: a placement the game made would have reached it before the test's question.
        QVERIFY(WaitForTheWindowManager(window));
        QCOMPARE(window->frameGeometry(), left);
        if (onABox)
            box.accept();
    }

    // The title bar the game draws itself, where the desktop leaves frames to the program: the
    // player drags the window by it, and the window manager moves the window with the pointer.
    void theGamesOwnBarMovesTheWindow()
    {
        QWidget window;
        UseOwnFrame(&window);
        window.resize(300, 200);
        window.move(Available(&Form()).topLeft() + QPoint(20, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, test::Bound()));
        QVERIFY(WaitForTheWindowManager(&window));
        auto* bar = window.findChild<QWidget*>(QStringLiteral("ownTitleBar"));
        QVERIFY(bar);
        class Presses : public QObject {
        public:
            bool eventFilter(QObject*, QEvent* event) override
            {
                pressed = pressed || event->type() == QEvent::MouseButtonPress;
                return false;
            }
            bool pressed = false;
        } presses;
        bar->installEventFilter(&presses);
        const QRect before = window.geometry();
        const QPoint by(30, 20);
        const QPoint from = bar->mapToGlobal(QPoint(bar->width() / 3, bar->height() / 2));
        QVERIFY(Drag(from, by, [&presses] {
            // The game reads the press and asks the window manager to move the window.
            const bool read = QTest::qWaitFor([&presses] { return presses.pressed; }, test::Bound());
            QCoreApplication::processEvents();
            SyncWithTheServer();
            return read;
        }));
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), before.translated(by), test::Bound());
    }

    // An e-mail address in a box is never broken while the screen has room for it, even where the
    // box is wider than boxes usually are.
    void aLongWordWidensTheBoxBeforeItBreaks()
    {
        const QString address = QStringLiteral("contestant.relations.department@yamanero.example.ph");
        const QString text = QStringLiteral("Sumulat sa ") + address + QStringLiteral(" para sa inyong premyo.");
        MessageDialog box(&Form(), text, Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        ShowAndKeep(box);
        auto* view = box.findChild<MessageText*>();
        const int start = static_cast<int>(text.indexOf(address));
        const int end = start + static_cast<int>(address.size()) - 1;
        QCOMPARE(LineOf(view, end), LineOf(view, start));
        QVERIFY(Available(&box).contains(box.frameGeometry()));
        box.accept();
    }
};

QTEST_MAIN(DesktopPlacementTest)
#include "desktop_placement_test.moc"
