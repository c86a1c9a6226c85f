// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys typed ahead on X: a shortcut typed in the same burst as the Return that closes a box reaches
// the game, whether or not the box changed the window behind it, on a bare X server and under a
// window manager. The keys come from the X server's test input on a connection of their own, as
// from a keyboard, all sent before the game has read the first of them; the pointer rests off the
// window, so no key finds the game by the pointer. And the keyboard comes to the game window
// wherever nothing else would hand it over: once the nickname is in, and after a box answered
// with the mouse or by an assistive tool. Run by tests/desktop/under-wm.sh on an Xvfb with no
// window manager and with openbox, and with no screen reader listening.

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
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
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

/// A keyboard of the test's own: a connection to the X server apart from the game's, whose test
/// input the server takes as the player's typing.
class Keyboard {
public:
    Keyboard()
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
    ~Keyboard() { xcb_disconnect(c_); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool Ready() const { return !xcb_connection_has_error(c_) && perCode_ > 0; }

    /// The pointer to the top left corner of the screen, off the game's window.
    void PointerAway()
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, 0, 0, 0);
        Sync();
    }

    /// Return, then Ctrl and the letter (unless none), each pressed and released, sent to the
    /// server in one go: the keys come to it back to back, within a millisecond.
    void ReturnThenControl(xcb_keysym_t letter)
    {
        Tap(kReturn);
        if (letter != 0)
            Control(letter);
        Sync();
    }

    /// A click of the first mouse button at `at` on the screen.
    void ClickAt(QPoint at)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        Sync();
    }

    /// The first mouse button pressed at `at` on the screen.
    void PressButtonAt(QPoint at)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        Sync();
    }

    /// The button released, then Return, in one go.
    void ReleaseButtonThenReturn()
    {
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        Tap(kReturn);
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

private:
    xcb_keycode_t Code(xcb_keysym_t symbol) const
    {
        for (std::size_t i = 0; i < symbols_.size(); ++i) {
            if (symbols_[i] == symbol)
                return static_cast<xcb_keycode_t>(first_ + i / perCode_);
        }
        return 0;
    }
    void Press(xcb_keysym_t symbol) { Fake(XCB_KEY_PRESS, symbol); }
    void Release(xcb_keysym_t symbol) { Fake(XCB_KEY_RELEASE, symbol); }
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
    void Fake(uint8_t type, xcb_keysym_t symbol)
    {
        xcb_test_fake_input(c_, type, Code(symbol), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    /// Every key so far has reached the server.
    void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_keycode_t first_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> symbols_;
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

} // namespace

class TypingAheadTest : public QObject {
    Q_OBJECT

private:
    const std::string nickname_ = "Juan";
    std::unique_ptr<test::HandTimedWindow> window_;
    std::unique_ptr<Keyboard> keyboard_;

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
private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on X");
        QVERIFY2(!QAccessible::isActive(), "runs with no screen reader listening");
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        keyboard_ = std::make_unique<Keyboard>();
        QVERIFY(keyboard_->Ready());
        keyboard_->PointerAway();
        // The program makes its own window there.
        if (QByteArray(QTest::currentTestFunction()) == "theNicknameTypedHandsTheKeyboardToTheGame")
            return;
        window_ = std::make_unique<test::HandTimedWindow>(nickname_);
        QVERIFY(window_->ShowAtFirstQuestion(window_->clock));
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form(), test::Bound()));
        QVERIFY(!Form().rect().contains(Form().mapFromGlobal(QPoint(0, 0))));
    }
    void cleanup()
    {
        texts_.clear();
        window_.reset();
        keyboard_.reset();
    }

    // Where no window manager gives a new window the keyboard, the game takes it for its window
    // once the nickname is in: a shortcut typed then works without a click.
    void theNicknameTypedHandsTheKeyboardToTheGame()
    {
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
        QFETCH(bool, click);
        Answerer().Then([this, click](QWidget* box) {
            MessageDialog* message = test::ModalAnswerer::BoxOf(box);
            if (!message || !QTest::qWaitFor([box] { return box->isActiveWindow(); }, test::Bound())) {
                box->close();
                return;
            }
            QAbstractButton* ok = message->buttons().front();
            if (click) {
                keyboard_->ClickAt(ok->mapToGlobal(ok->rect().center()));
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
        keyboard_->PointerAway();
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
        // "Tama!" goes and the window draws the next question.
        QTest::newRow("Tama!, Ctrl+K") << true << 'k' << QString::fromStdString(test::texts::Acknowledgment());
        QTest::newRow("Tama!, Ctrl+A") << true << 'a' << QString::fromStdString(test::texts::AboutTheAuthor());
        QTest::newRow("Tama!, Ctrl+Z") << true << 'z' << QString();
        // An About box leaves the window as it was.
        QTest::newRow("Acknowledgment, Ctrl+A")
            << false << 'a' << QString::fromStdString(test::texts::AboutTheAuthor());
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
            keyboard_->PressButtonAt(choice->mapToGlobal(choice->rect().center()));
            QTRY_COMPARE_WITH_TIMEOUT(pressed.count, 1, test::Bound());
            keyboard_->ReleaseButtonThenReturn();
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
