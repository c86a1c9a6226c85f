// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing by ear: what a screen reader is told as the game goes on. Qt keeps accessibility off on
// the offscreen platform, so the test switches it on and listens to the events themselves: the
// notification raised for every new question and for what fifty-fifty leaves, and the message
// boxes as a reader meets them.

#include "accessiblefactory.h"
#include "announcer.h"
#include "boxtexts.h"
#include "displaytext.h"
#include "eventturns.h"
#include "form1.h"
#include "game.h"
#include "gamewindow.h"
#include "grouplabel.h"
#include "messagedialog.h"
#include "modalanswerer.h"
#include "offscreen.h"
#include "scriptedrandom.h"
#include "timebounds.h"
#include "windowdriver.h"

#include <private/qguiapplication_p.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace yamanero;

namespace {

/// What the screen reader was told, in order: the name of every notification as it was shown.
QStringList heard;

void Listen(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface && iface->role() == QAccessible::Notification)
        heard << iface->text(QAccessible::Name);
}

/// The first question of the first three rungs as the bank holds them, the answers in capitals as
/// the window shows them: every draw is 0, so each is question 0 of its rung, right on A and the
/// wrong answers in their order.
struct Asked {
    const char* question;
    const char* choices[4];
};
const Asked kFirstQuestions[3] = {
    {"Ito ay isang sasakyang may tatlong gulong", {"TRICYCLE", "10-WHEELER TRUCK", "KOTSE", "JEEPNEY"}},
    {"Ilang gilid mayroon ang isang hexagon?", {"6", "5", "7", "8"}},
    // The call-in number without its hyphens, and three shuffles of its digits.
    {"Ano ang call-in number na nakasulat sa ibaba ng screen?",
     {"19007264385", "19007264835", "19002764385", "19007385264"}},
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::HandTimedWindow> window_;
    std::string nickname_ = "Ana";

    Form1& Form() { return window_->form; }
    GameState& State() { return window_->game.State(); }
    QLabel* Choice(int i) { return window_->player.Choice(i); }
    /// The player's mouse at the label's place on the window.
    void Click(QLabel* label) { window_->player.ClickAt(label); }
    /// The sweep's ticks, each through the window as the real clock's: the clock runs until the
    /// first question is up.
    void WaitForTheSweep()
    {
        QVERIFY(window_->clock.IsRunning());
        QCOMPARE(window_->clock.Tick(100), 30);
        QVERIFY(!window_->clock.IsRunning());
        QVERIFY(State().blnPlaying);
    }
    /// What the window should say for the first question of the rung: the rung, the question,
    /// then the captions with one space after the letter on a game's first question and two later
    /// on.
    static QString Expected(int level, const QString& rung, const QString& spaces)
    {
        const Asked& asked = kFirstQuestions[level];
        QStringList lines{rung, QString::fromUtf8(asked.question)};
        const char letters[] = "ABCD";
        for (int i = 0; i < 4; ++i)
            lines << QString(QChar(letters[i])) + QStringLiteral(".") + spaces + QString::fromUtf8(asked.choices[i]);
        return lines.join(QChar('\n'));
    }
    void CheckNothingUnexpected()
    {
        QVERIFY2(window_->answerer.Unexpected().isEmpty(), qPrintable(window_->answerer.Unexpected().join('\n')));
        QCOMPARE(window_->answerer.Pending(), 0);
    }

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InstallAccessibleFactory();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(&Listen);
    }

    void init()
    {
        heard.clear();
        window_ = std::make_unique<test::HandTimedWindow>(nickname_);
        window_->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->form, test::Bound()));
    }
    void cleanup() { window_.reset(); }

    void theAnnouncerIsNeverSeen()
    {
        Announcer* announcer = Form().findChild<Announcer*>();
        QVERIFY(announcer->isHidden());
        QCOMPARE(announcer->size(), QSize(0, 0));
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    }

    void eachNewQuestionIsAnnouncedWithItsRungAndChoicesOnceTheWindowShowsIt()
    {
        WaitForTheSweep();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0], Expected(0, QStringLiteral("  1   P1,000"), QStringLiteral(" ")));
        QCOMPARE(Form().findChild<Announcer*>()->Text(), heard[0]);

        // Two right answers: each question is announced after "Tama!" has gone, on its new rung.
        const QString rungs[2] = {QStringLiteral("  2   P2,000"), QStringLiteral("  3   P3,000")};
        for (int won = 0; won < 2; ++won) {
            qsizetype heardWhileUp = -1;
            window_->answerer.Press(QStringLiteral("OK"), [&] { heardWhileUp = heard.size(); });
            Click(Choice(0));
            CheckNothingUnexpected();
            QCOMPARE(heardWhileUp, qsizetype(1 + won));
            QCOMPARE(heard.size(), qsizetype(2 + won));
            QCOMPARE(heard.back(), Expected(1 + won, rungs[won], QStringLiteral("  ")));
        }
    }

    void fiftyFiftyAnnouncesTheTwoChoicesLeftAfterItsBox()
    {
        WaitForTheSweep();
        qsizetype heardWhileUp = -1;
        window_->answerer.Press(QStringLiteral("OK"), [&] { heardWhileUp = heard.size(); });
        Click(window_->player.Marker(0));
        CheckNothingUnexpected();
        QCOMPARE(heardWhileUp, qsizetype(1));
        QCOMPARE(heard.size(), qsizetype(2));
        // Right on A: B and C are gone.
        QCOMPARE(heard.back(), Choice(0)->text() + QChar('\n') + Choice(3)->text());
        QVERIFY(heard.back().startsWith(QStringLiteral("A. ")));
        QVERIFY(heard.back().contains(QStringLiteral("\nD. ")));
    }

    void aRestartIsAnnouncedOnlyOnceItsSweepHasEnded()
    {
        WaitForTheSweep();
        window_->answerer.Press(QStringLiteral("Yes"));
        Click(Choice(1)); // wrong: Bokya, then Yes to play again
        CheckNothingUnexpected();
        QVERIFY(window_->clock.IsRunning());
        QCOMPARE(heard.size(), qsizetype(1)); // nothing during the new sweep
        WaitForTheSweep();
        QCOMPARE(heard.size(), qsizetype(2));
        QCOMPARE(heard.back(), Expected(0, QStringLiteral("  1   P1,000"), QStringLiteral(" ")));
    }

    void boxesAndLifelinesThatChangeNoQuestionAnnounceNothing()
    {
        WaitForTheSweep();
        window_->answerer.Press(QStringLiteral("OK"));
        Click(window_->player.Marker(1)); // the friend's call
        window_->answerer.Press(QStringLiteral("OK"));
        Click(window_->player.Marker(2)); // the poll
        window_->answerer.Press(QStringLiteral("OK"));
        Form().findChild<QAction*>(QStringLiteral("mnuAcknowledgment"))->trigger();
        CheckNothingUnexpected();
        QCOMPARE(window_->answerer.Seen().size(), std::size_t(3));
        QCOMPARE(heard.size(), qsizetype(1));
    }

    void noAnnouncementOnceTheWindowIsClosing()
    {
        WaitForTheSweep();
        window_->answerer.Press(QStringLiteral("No"));
        Click(Choice(2)); // wrong, and no more games
        CheckNothingUnexpected();
        QVERIFY(!Form().isVisible());
        QCOMPARE(heard.size(), qsizetype(1));
    }

    // On the real box: the deferred press must find it up, in its own event loop.
    void screenReaderPressOnAMarkerReturnsBeforeItsBoxOpens()
    {
        WaitForTheSweep();
        auto* marker = Form().findChild<GroupLabel*>("lblCross_2");
        QAccessibleInterface* markerIface = QAccessible::queryAccessibleInterface(marker);
        QCOMPARE(markerIface->role(), QAccessible::Button);
        markerIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Back from the call with no box up and the lifeline not yet started.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(marker->text(), QString());
        window_->answerer.Press(QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(window_->answerer.Seen().size(), std::size_t(1), test::Bound());
        QCOMPARE(window_->answerer.Seen().front().title, QStringLiteral("Ask The Audience"));
        QCOMPARE(marker->text(), QStringLiteral("X"));
        QCOMPARE(markerIface->text(QAccessible::Description), QStringLiteral("Used"));

        // A press made just before a box opens finds the box up when its turn comes: it does nothing.
        auto* choice = Form().findChild<GroupLabel*>("lblChoices_0");
        QSignalSpy pressed(choice, &GroupLabel::Pressed);
        QAccessible::queryAccessibleInterface(choice)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The box stays up until the deferred press has had its turn there.
        window_->answerer.Press(QStringLiteral("OK"), [] { QVERIFY(test::LetQueuedCallsRun()); });
        Form().findChild<QAction*>("mnuAuthor")->trigger();
        QVERIFY(test::LetQueuedCallsRun());
        QCOMPARE(pressed.count(), 0);
    }

    void aMessageBoxIsAnAlertWhoseWholeTextLabelsTheFocusedButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::newRow("short, OK") << QStringLiteral("Tama!") << int(Buttons::Ok);
        QTest::newRow("two lines, Yes and No") << QStringLiteral("Is that\nyour final answer?") << int(Buttons::YesNo);
        QTest::newRow("ten thousand letters") << QString(10000, QChar('a')) << int(Buttons::Ok);
    }

    void aMessageBoxIsAnAlertWhoseWholeTextLabelsTheFocusedButton()
    {
        QFETCH(QString, text);
        QFETCH(int, buttons);
        // The test opens this box itself and reads it while it stays up.
        window_->answerer.Then([](QWidget*) {});
        MessageDialog box(&Form(), text, Buttons(buttons), Icon::Information, QStringLiteral("Yamanero"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        QTRY_COMPARE_WITH_TIMEOUT(window_->answerer.Pending(), 0, test::Bound());
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Yamanero"));

        QPushButton* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QVERIFY(focused->isDefault());
        QCOMPARE(focused->text().remove(QLatin1Char('&')),
                 buttons == int(Buttons::Ok) ? QStringLiteral("OK") : QStringLiteral("Yes"));
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(focused);
        const auto labels = button->relations(QAccessible::Label);
        QCOMPARE(labels.size(), qsizetype(1));
        QCOMPARE(labels.front().first->text(QAccessible::Name), text);

        // The text itself is in the box as one paragraph, never as a second label to read out.
        QStringList paragraphs, otherLabels;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (child->role() == QAccessible::Paragraph) {
                    // Read through its text, with no name to read the same before it.
                    QVERIFY(child->textInterface());
                    paragraphs << child->textInterface()->text(0, child->textInterface()->characterCount());
                    QCOMPARE(child->text(QAccessible::Name), QString());
                }
                if (child->role() == QAccessible::StaticText && !child->state().invisible
                    && !child->text(QAccessible::Name).isEmpty())
                    otherLabels << child->text(QAccessible::Name);
                walk(child);
            }
        };
        walk(alert);
        QCOMPARE(paragraphs, QStringList{text});
        QCOMPARE(otherLabels, QStringList());

        // Once the player has moved on inside the box (to the text, to No) and comes back, the
        // button is read without the whole text again.
        auto* view = box.findChild<QWidget*>(QStringLiteral("messageText"));
        QWidget* away = buttons == int(Buttons::Ok) ? view : box.buttons().back();
        away->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), away, test::Bound());
        focused->setFocus(Qt::BacktabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(focused), test::Bound());
        QCOMPARE(button->relations(QAccessible::Label).size(), qsizetype(0));
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Yamanero"));
    }

    // The keyboard leaving for another window and coming back is no move inside the box: the text
    // is still the button's label.
    void aBoxKeepsItsTextWhenAnotherWindowTakesTheKeyboard()
    {
        window_->answerer.Then([](QWidget*) {});
        MessageDialog box(&Form(), QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        QTRY_COMPARE_WITH_TIMEOUT(window_->answerer.Pending(), 0, test::Bound());
        QPushButton* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(focused, &out);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(focused);
        QCOMPARE(button->relations(QAccessible::Label).size(), qsizetype(1));
    }

    // The bridge to a screen reader hands each key on only once the reader has seen it, posted to
    // the widget that had the focus when it was typed: a shortcut typed with the Return that closes
    // "Tama!" comes to the closed box's button, and is the window's all the same.
    void aShortcutTheBridgeHandsOnLateToTheClosedBoxReachesTheGame()
    {
        WaitForTheSweep();
        QPointer<QWidget> focused;
        window_->answerer.Then([&focused](QWidget* box) {
            focused = box->focusWidget();
            QVERIFY(test::ModalAnswerer::Click(test::ModalAnswerer::BoxOf(box), QStringLiteral("OK")));
        });
        Click(Choice(0)); // every draw 0: right on A
        QCOMPARE(State().intLevel, 1);
        QVERIFY(test::LetQueuedCallsRun());
        QVERIFY2(focused, "the closed box is gone before a key handed on late could reach it");
        window_->answerer.Press(QStringLiteral("OK"));
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier));
        QTRY_COMPARE_WITH_TIMEOUT(window_->answerer.Seen().size(), std::size_t(1), test::Bound());
        QCOMPARE(QString::fromStdString(FromDisplay(window_->answerer.Seen().front().text)),
                 QString::fromStdString(test::texts::Acknowledgment()));
        CheckNothingUnexpected();
        // Kept only that long: once the next box has closed it goes, so that a game with a screen
        // reader keeps no more than the last box of all it met.
        QTRY_VERIFY_WITH_TIMEOUT(!focused, test::Bound());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
