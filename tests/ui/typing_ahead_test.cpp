// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys typed ahead: a shortcut typed in the same burst as the Return that closes a box reaches the
// game, whether or not the box changed the window behind it. The keys come to the display server on
// a connection of the test's own, as from a keyboard, all sent before the game has read the first of
// them. On X they are the server's test input, with the pointer off the window, so no key finds the
// game by the pointer: tests/desktop/under-wm.sh runs it on an Xvfb with no window manager and with
// openbox, with no screen reader listening. On Wayland they are typed through the remote desktop
// that a headless GNOME compositor offers on the session bus: tests/desktop/under-wayland.sh --typing.
// And on X the keyboard comes to the game window wherever nothing else would hand it over: once
// the nickname is in, and after a box answered with the mouse or by an assistive tool.

#include "application.h"
#include "boxtexts.h"
#include "displaytext.h"
#include "gamewindow.h"
#include "handclock.h"
#include "messagedialog.h"
#include "modalanswerer.h"
#include "scriptedrandom.h"
#include "timebounds.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace yamanero;

namespace {

constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kControl = 0xffe3;
constexpr xcb_keysym_t kShift = 0xffe1;

/// A keyboard of the test's own, on a connection to the display server apart from the game's.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    virtual bool Ready() const = 0;

    /// Return, then Ctrl and the letter (unless none), each pressed and released, sent to the
    /// server in one go: the keys come to it back to back, within a millisecond.
    void ReturnThenControl(xcb_keysym_t letter)
    {
        Tap(kReturn);
        ReturnSent();
        if (letter != 0)
            Control(letter);
        Sync();
    }

    /// Ctrl and the letter, then Return, in one go.
    void ControlThenReturn(xcb_keysym_t letter)
    {
        Control(letter);
        Tap(kReturn);
        Sync();
    }

    /// Lower-case letters, then Return, in one go.
    void TypeThenReturn(const std::string& letters)
    {
        for (const char letter : letters)
            Tap(static_cast<xcb_keysym_t>(letter));
        Tap(kReturn);
        Sync();
    }

    /// Ctrl and the letter, pressed and released.
    void ControlAnd(xcb_keysym_t letter)
    {
        Control(letter);
        Sync();
    }

    /// Shift, pressed and released: a key the game does nothing with.
    void Shift()
    {
        Tap(kShift);
        Sync();
    }

protected:
    virtual void Press(xcb_keysym_t symbol) = 0;
    virtual void Release(xcb_keysym_t symbol) = 0;
    /// Every key so far has reached the server.
    virtual void Sync() = 0;
    /// The Return is on its way before the shortcut follows.
    virtual void ReturnSent() {}

    void Tap(xcb_keysym_t symbol)
    {
        Press(symbol);
        Release(symbol);
    }
    void Control(xcb_keysym_t letter)
    {
        Press(kControl);
        Tap(letter);
        Release(kControl);
    }
};

/// On X: the X server's test input, which it takes as the player's typing.
class XKeyboard : public Keyboard {
public:
    XKeyboard()
        : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        const xcb_setup_t* setup = xcb_get_setup(c_);
        first_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply
            = xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, first_, count), nullptr);
        if (!reply)
            return;
        perCode_ = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        symbols_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
        std::free(reply);
    }
    ~XKeyboard() override { xcb_disconnect(c_); }
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool Ready() const override { return !xcb_connection_has_error(c_) && perCode_ > 0; }

    /// The pointer to the top left corner of the screen, off the game's window.
    void PointerAway()
    {
        MoveTo(QPoint(0, 0));
        Sync();
    }

    /// A click of the first mouse button at `at` on the screen.
    void ClickAt(QPoint at)
    {
        MoveTo(at);
        Button(XCB_BUTTON_PRESS);
        Button(XCB_BUTTON_RELEASE);
        Sync();
    }

    /// The first mouse button pressed at `at` on the screen.
    void PressButtonAt(QPoint at)
    {
        MoveTo(at);
        Button(XCB_BUTTON_PRESS);
        Sync();
    }

    /// The button released, then Return, in one go.
    void ReleaseButtonThenReturn()
    {
        Button(XCB_BUTTON_RELEASE);
        Tap(kReturn);
        Sync();
    }

protected:
    void Press(xcb_keysym_t symbol) override { Fake(XCB_KEY_PRESS, symbol); }
    void Release(xcb_keysym_t symbol) override { Fake(XCB_KEY_RELEASE, symbol); }
    void Sync() override { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

private:
    xcb_keycode_t Code(xcb_keysym_t symbol) const
    {
        for (std::size_t i = 0; i < symbols_.size(); ++i) {
            if (symbols_[i] == symbol)
                return static_cast<xcb_keycode_t>(first_ + i / perCode_);
        }
        return 0;
    }
    void Fake(uint8_t type, xcb_keysym_t symbol)
    {
        xcb_test_fake_input(c_, type, Code(symbol), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    void MoveTo(QPoint at)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
    }
    /// The first mouse button pressed or released.
    void Button(uint8_t type) { xcb_test_fake_input(c_, type, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0); }

    xcb_connection_t* c_;
    xcb_keycode_t first_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> symbols_;
};

/// On Wayland: a remote desktop session of the GNOME compositor's, whose keys it takes as the
/// player's typing. The session lasts as long as the connection to the session bus that made it.
class RemoteDesktopKeyboard : public Keyboard {
public:
    RemoteDesktopKeyboard()
        : bus_(QDBusConnection::sessionBus())
    {
        const QDBusMessage made = bus_.call(QDBusMessage::createMethodCall(
            kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("CreateSession")));
        if (made.type() != QDBusMessage::ReplyMessage || made.arguments().isEmpty())
            return;
        session_ = made.arguments().constFirst().value<QDBusObjectPath>().path();
        ready_ = !session_.isEmpty() && bus_.call(Call(QStringLiteral("Start"))).type() == QDBusMessage::ReplyMessage;
    }
    ~RemoteDesktopKeyboard() override
    {
        if (ready_)
            bus_.call(Call(QStringLiteral("Stop")));
    }
    RemoteDesktopKeyboard(const RemoteDesktopKeyboard&) = delete;
    RemoteDesktopKeyboard& operator=(const RemoteDesktopKeyboard&) = delete;

    bool Ready() const override { return ready_; }

protected:
    void Press(xcb_keysym_t symbol) override { Key(symbol, true); }
    void Release(xcb_keysym_t symbol) override { Key(symbol, false); }
    /// The Return reaches the compositor a fraction of a millisecond ahead of the shortcut. Sent in
    /// one go, all the keys would come to the game in one read, before it takes the box down, as a
    /// player's fingers would not reliably do.
    void ReturnSent() override { Sync(); }
    /// The compositor answers the session's calls in the order they came.
    void Sync() override
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            kService, session_, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kSession << QStringLiteral("SessionId");
        bus_.call(get);
    }

private:
    inline static const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    inline static const QString kSession = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

    QDBusMessage Call(const QString& method) const
    {
        return QDBusMessage::createMethodCall(kService, session_, kSession, method);
    }
    /// Sent without waiting for the answer: the keys leave back to back.
    void Key(xcb_keysym_t symbol, bool pressed)
    {
        QDBusMessage key = Call(QStringLiteral("NotifyKeyboardKeysym"));
        key << static_cast<uint>(symbol) << pressed;
        bus_.send(key);
    }

    QDBusConnection bus_;
    QString session_;
    bool ready_ = false;
};

/// Counts the presses of the mouse's buttons on one widget.
class Presses : public QObject {
public:
    explicit Presses(QWidget* on) { on->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

/// Whether a Shift pressed has reached a widget of the window, from now on.
class ShiftHeard : public QObject {
public:
    explicit ShiftHeard(const QWidget* window)
        : window_(window)
    {
        qApp->installEventFilter(this);
    }

    bool Heard() const { return heard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift && widget
            && widget->window() == window_)
            heard_ = true;
        return false;
    }

private:
    const QWidget* window_;
    bool heard_ = false;
};

} // namespace

class TypingAheadTest : public QObject {
    Q_OBJECT

private:
    const std::string nickname_ = "Juan";
    std::unique_ptr<test::HandTimedWindow> window_;
    std::unique_ptr<Keyboard> keyboard_;
    XKeyboard* x_ = nullptr; ///< the keyboard, on X, with the pointer too

    Form1& Form() { return window_->form; }
    test::ModalAnswerer& Answerer() { return window_->answerer; }

    /// Once the next box has the keyboard, the player types on it; its text is kept.
    void TypeOnTheBox(std::function<void()> keys)
    {
        Answerer().Then([this, keys](QWidget* box) {
            if (MessageDialog* message = test::ModalAnswerer::BoxOf(box))
                texts_ << message->text();
            if (QTest::qWaitFor([box] { return box->isActiveWindow(); }, test::Bound()))
                keys();
            else
                box->close();
        });
    }

    QStringList texts_; ///< the boxes' texts as they were shown

    static bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    /// Shift typed until the window hears it. A headless compositor gives its seat a keyboard only
    /// once the session first types, and the game binds to it only after: until then keys are lost.
    bool KeyboardReachesTheWindow()
    {
        ShiftHeard heard(&Form());
        const QDeadlineTimer bound(test::Bound());
        while (!bound.hasExpired()) {
            keyboard_->Shift();
            if (QTest::qWaitFor([&heard] { return heard.Heard(); }, 100))
                return true;
        }
        return false;
    }
private slots:
    void initTestCase()
    {
        QVERIFY2(OnX() || QGuiApplication::platformName() == QLatin1String("wayland"), "runs on X or Wayland");
        QVERIFY2(!QAccessible::isActive(), "runs with no screen reader listening");
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        if (OnX()) {
            auto keyboard = std::make_unique<XKeyboard>();
            QVERIFY(keyboard->Ready());
            keyboard->PointerAway();
            x_ = keyboard.get();
            keyboard_ = std::move(keyboard);
        } else {
            keyboard_ = std::make_unique<RemoteDesktopKeyboard>();
            QVERIFY2(keyboard_->Ready(), "the compositor gives a remote desktop session");
        }
        // The program makes its own window there.
        if (QByteArray(QTest::currentTestFunction()) == "theNicknameTypedHandsTheKeyboardToTheGame")
            return;
        window_ = std::make_unique<test::HandTimedWindow>(nickname_);
        QVERIFY(window_->ShowAtFirstQuestion(window_->clock));
        Form().activateWindow();
        // Qt's wayland platform tells no activation apart from the keyboard, heard below.
        QVERIFY(OnX() ? QTest::qWaitForWindowActive(&Form(), test::Bound())
                      : QTest::qWaitForWindowExposed(&Form(), test::Bound()));
        // A Wayland client learns no place on the screen, and its compositor moves the keyboard by
        // no pointer.
        QVERIFY(!OnX() || !Form().rect().contains(Form().mapFromGlobal(QPoint(0, 0))));
        QVERIFY2(KeyboardReachesTheWindow(), "the game hears the keyboard");
    }
    void cleanup()
    {
        texts_.clear();
        window_.reset();
        x_ = nullptr;
        keyboard_.reset();
    }

    // Where no window manager gives a new window the keyboard, the game takes it for its window
    // once the nickname is in: a shortcut typed then works without a click.
    void theNicknameTypedHandsTheKeyboardToTheGame()
    {
        if (!OnX())
            QSKIP("X only: a Wayland compositor hands a new window the keyboard itself");
        test::ModalAnswerer answerer;
        answerer.Then([this](QWidget* dialog) {
            if (qobject_cast<QInputDialog*>(dialog)
                && QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, test::Bound()))
                keyboard_->TypeThenReturn("juan");
            else
                static_cast<QDialog*>(dialog)->reject();
        });
        test::ScriptedRandom random;
        random.SetFallback(0.0);
        test::HandClock clock;
        bool keyboardGiven = false;
        bool exitedByKey = false;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        connect(&poll, &QTimer::timeout, this, [&] {
            Form1* form = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<Form1*>(top); window && window->isVisible())
                    form = window;
            }
            // Should the window never show, the program is ended, and the checks below tell.
            if (!form && waited.hasExpired(test::Bound(20000)))
                QCoreApplication::quit();
            if (!form)
                return;
            poll.stop();
            keyboardGiven = QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); },
                                            test::Bound());
            if (keyboardGiven)
                keyboard_->ControlAnd('z');
            exitedByKey = QTest::qWaitFor([form] { return !form->isVisible(); }, test::Bound());
            form->close();
        });
        poll.start(10);
        // The program ends as its window closes.
        QApplication::setQuitOnLastWindowClosed(true);
        const int status = RunGame(*qApp, random, clock);
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(status, 0);
        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(strNickname, std::string("juan"));
        QVERIFY2(keyboardGiven, "the game window never had the keyboard");
        QVERIFY2(exitedByKey, "Ctrl+Z did not reach the game");
    }

    void aBoxAnsweredWithoutAKeyHandsTheKeyboardBack_data()
    {
        QTest::addColumn<bool>("click");
        // The X server dates the click, in an XInput event.
        QTest::newRow("OK clicked") << true;
        // No input of the player's on the box at all.
        QTest::newRow("OK pressed by an assistive tool") << false;
    }
    // A box answered with the mouse, or with no key or click on it, as an assistive tool presses
    // its button, hands the keyboard back too: the next shortcut typed reaches the game, wherever
    // the pointer is.
    void aBoxAnsweredWithoutAKeyHandsTheKeyboardBack()
    {
        if (!OnX())
            QSKIP("X only: the pointer is the X server's test input");
        QFETCH(bool, click);
        Answerer().Then([this, click](QWidget* box) {
            MessageDialog* message = test::ModalAnswerer::BoxOf(box);
            if (!message || !QTest::qWaitFor([box] { return box->isActiveWindow(); }, test::Bound())) {
                box->close();
                return;
            }
            QAbstractButton* ok = message->buttons().front();
            if (click) {
                x_->ClickAt(ok->mapToGlobal(ok->rect().center()));
            } else {
                QAccessible::queryAccessibleInterface(ok)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            }
        });
        TypeOnTheBox([this] { keyboard_->ReturnThenControl(0); });
        QTest::keyClick(&Form(), Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Answerer().Met(), 1, test::Bound());
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), test::Bound());
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), Form().windowHandle(), test::Bound());
        x_->PointerAway();
        keyboard_->ControlAnd('k');
        QTRY_COMPARE_WITH_TIMEOUT(Answerer().Pending(), 0, test::Bound());
        QCOMPARE(texts_.size(), 1);
        QCOMPARE(QString::fromStdString(FromDisplay(texts_.back())),
                 QString::fromStdString(test::texts::Acknowledgment()));
        QVERIFY2(Answerer().Unexpected().isEmpty(), qPrintable(Answerer().Unexpected().join('\n')));
    }

    void aShortcutTypedWithTheReturnThatClosesABoxReachesTheGame_data()
    {
        QTest::addColumn<bool>("answerBox");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("opens");
        // On Wayland a key the game would lose is lost only in some bursts (the compositor may hand
        // all of them over in one read, before the box goes): each row is typed three times there.
        const int tries = OnX() ? 1 : 3;
        for (int t = 1; t <= tries; ++t) {
            const QString tried = tries == 1 ? QString() : QStringLiteral(" #%1").arg(t);
            const auto row
                = [&tried](const char* name) -> QTestData& { return QTest::newRow(qPrintable(name + tried)); };
            // "Tama!" goes and the window draws the next question.
            row("Tama!, Ctrl+K") << true << 'k' << QString::fromStdString(test::texts::Acknowledgment());
            row("Tama!, Ctrl+A") << true << 'a' << QString::fromStdString(test::texts::AboutTheAuthor());
            row("Tama!, Ctrl+Z") << true << 'z' << QString();
            // An About box leaves the window as it was.
            row("Acknowledgment, Ctrl+A") << false << 'a' << QString::fromStdString(test::texts::AboutTheAuthor());
        }
    }
    void aShortcutTypedWithTheReturnThatClosesABoxReachesTheGame()
    {
        QFETCH(bool, answerBox);
        QFETCH(char, letter);
        QFETCH(QString, opens);
        TypeOnTheBox([this, letter] { keyboard_->ReturnThenControl(static_cast<xcb_keysym_t>(letter)); });
        if (!opens.isEmpty())
            TypeOnTheBox([this] { keyboard_->ReturnThenControl(0); });
        if (answerBox) {
            // Every draw 0: the right answer is on A.
            window_->player.ClickAt(window_->player.Choice(0));
        } else {
            QTest::keyClick(&Form(), Qt::Key_K, Qt::ControlModifier);
        }
        if (opens.isEmpty()) {
            // Exit: the window goes, with no box.
            QTRY_VERIFY_WITH_TIMEOUT(!Form().isVisible(), test::Bound());
            QCOMPARE(Answerer().Met(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(Answerer().Met(), 2, test::Bound());
            QTRY_COMPARE_WITH_TIMEOUT(Answerer().Pending(), 0, test::Bound());
            QCOMPARE(texts_.size(), 2);
            QCOMPARE(QString::fromStdString(FromDisplay(texts_.back())), opens);
            // And the display server has handed the keyboard back to the window.
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), Form().windowHandle(), test::Bound());
        }
        QVERIFY2(Answerer().Unexpected().isEmpty(), qPrintable(Answerer().Unexpected().join('\n')));
        QCOMPARE(Answerer().Pending(), 0);
        if (answerBox)
            QCOMPARE(window_->game.State().intLevel, 1);
    }

    void aReturnTypedBeforeTheBoxIsUpClosesIt_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("opens");
        // The shortcut opens its box, the release on the right answer "Tama!" (no letter: A is
        // pressed first, since a window manager that takes the press to raise the window holds
        // the click back until it has seen it, and lets Return overtake it).
        QTest::newRow("Ctrl+A, Return") << 'a' << QString::fromStdString(test::texts::AboutTheAuthor());
        QTest::newRow("Ctrl+K, Return") << 'k' << QString::fromStdString(test::texts::Acknowledgment());
        QTest::newRow("click on A, Return") << '\0' << QString();
    }
    // The keys typed in one go with the one that opens a box are the box's, in order.
    void aReturnTypedBeforeTheBoxIsUpClosesIt()
    {
        if (!OnX())
            QSKIP("X only: the pointer is the X server's test input");
        QFETCH(char, letter);
        QFETCH(QString, opens);
        bool closedByItself = false;
        bool marked = false;
        Answerer().Then([this, &closedByItself, &marked](QWidget* box) {
            if (MessageDialog* message = test::ModalAnswerer::BoxOf(box))
                texts_ << message->text();
            QPointer<QWidget> up(box);
            const auto closed = [up] { return !up || !up->isVisible(); };
            // Once the box has the keyboard, Ctrl+C on it marks the end of what was typed before:
            // when the box has copied its text, it has met every key typed ahead of it.
            if (QTest::qWaitFor([&] { return closed() || up->isActiveWindow(); }, test::Bound()) && !closed()) {
                QClipboard* clipboard = QGuiApplication::clipboard();
                clipboard->clear();
                keyboard_->ControlAnd('c');
                marked = QTest::qWaitFor([&] { return closed() || !clipboard->text().isEmpty(); }, test::Bound());
            } else {
                marked = closed();
            }
            closedByItself = closed();
            if (!closed())
                up->close();
        });
        if (letter != 0) {
            keyboard_->ControlThenReturn(static_cast<xcb_keysym_t>(letter));
        } else {
            // Every draw 0: the right answer is on A.
            QLabel* choice = window_->player.Choice(0);
            Presses pressed(choice);
            x_->PressButtonAt(choice->mapToGlobal(choice->rect().center()));
            QTRY_COMPARE_WITH_TIMEOUT(pressed.count, 1, test::Bound());
            x_->ReleaseButtonThenReturn();
        }
        QTRY_COMPARE_WITH_TIMEOUT(Answerer().Pending(), 0, test::Bound());
        QVERIFY2(marked, "the box met neither the Return nor the Ctrl+C typed once it was up");
        // The window system hands the game every key of the burst at once, before the box is up,
        // and the toolkit drops the keys of a window that a box blocks, with no event of its own
        // to catch them by.
        QEXPECT_FAIL("", "the toolkit drops keys typed to the window behind before the box is up", Continue);
        QVERIFY2(closedByItself, "the Return typed with the key that opened the box did not reach it");
        QCOMPARE(Answerer().Met(), 1);
        QCOMPARE(texts_.size(), 1);
        if (!opens.isEmpty())
            QCOMPARE(QString::fromStdString(FromDisplay(texts_.back())), opens);
        else
            QTRY_COMPARE_WITH_TIMEOUT(window_->game.State().intLevel, 1, test::Bound());
        QVERIFY2(Answerer().Unexpected().isEmpty(), qPrintable(Answerer().Unexpected().join('\n')));
    }
};

QTEST_MAIN(TypingAheadTest)
#include "typing_ahead_test.moc"
