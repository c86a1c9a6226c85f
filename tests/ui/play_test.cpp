// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing on the real window: presses and releases on the real labels, the real modal boxes read
// and answered, the lifeline markers, the check offer, and the menu commands.

#include "form1.h"
#include "game.h"
#include "gamewindow.h"
#include "modalanswerer.h"
#include "offscreen.h"
#include "openinglook.h"
#include "scriptedrandom.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace yamanero;

class PlayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::GameWindow> window_;
    std::string nickname_ = " <b>Juan</b> ";

    Form1& Form() { return window_->form; }
    GameState& State() { return window_->form.GetGame().State(); }
    QLabel* Label(const QString& name) { return window_->form.findChild<QLabel*>(name); }
    QLabel* Choice(int i) { return Label(QStringLiteral("lblChoices_%1").arg(i)); }
    QLabel* Marker(int i) { return Label(QStringLiteral("lblCross_%1").arg(i)); }
    QColor TextColour(QLabel* label) { return label->palette().color(QPalette::WindowText); }

    /// The sweep's thirty ticks, without waiting 4.5 seconds for them.
    void FinishSweep()
    {
        for (int tick = 0; tick < 30 && !State().blnPlaying; ++tick)
            Form().GetGame().Timer1_Timer();
        QVERIFY(State().blnPlaying);
    }
    /// The player's mouse at the label's place on the window.
    void Click(QLabel* label) { window_->player.ClickAt(label); }
    /// With every draw 0 the right answer is always on A.
    void AnswerRight() { Click(Choice(0)); }
    void CheckNothingUnexpected()
    {
        QVERIFY2(window_->answerer.Unexpected().isEmpty(), qPrintable(window_->answerer.Unexpected().join('\n')));
        QCOMPARE(window_->answerer.Pending(), 0);
    }
    const test::BoxOnScreen& LastBox() { return window_->answerer.Seen().back(); }

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        window_ = std::make_unique<test::GameWindow>(nickname_);
        window_->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->form));
        window_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_->form));
    }
    void cleanup() { window_.reset(); }

    void rightAnswerShowsTamaWithTheNewTotalThenTheNextQuestion()
    {
        FinishSweep();
        const QString first = Label("lblQuestion")->text();
        QString totalWhileUp, questionWhileUp;
        window_->answerer.Press(QStringLiteral("OK"), [&] {
            totalWhileUp = Label("lblTotalWin")->text();
            questionWhileUp = Label("lblQuestion")->text();
        });
        AnswerRight();
        CheckNothingUnexpected();
        QCOMPARE(LastBox().text, QStringLiteral("Tama!"));
        QCOMPARE(LastBox().title, QStringLiteral("Yamanero"));
        QCOMPARE(LastBox().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(LastBox().icon, QMessageBox::Information);
        QCOMPARE(LastBox().format, Qt::PlainText);
        QCOMPARE(totalWhileUp, QStringLiteral("1000"));
        QCOMPARE(questionWhileUp, first);
        QCOMPARE(State().intLevel, 1);
        QVERIFY(Choice(0)->text().startsWith(QStringLiteral("A.  "))); // two spaces on later questions
        QCOMPARE(Label("lblLevel_13")->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(Label("lblLevel_14")->palette().color(QPalette::Window), QColor(0, 0, 64));
        QCOMPARE(TextColour(Choice(0)), QColor(255, 128, 0));
    }

    void finalAnswerQuestionFromTenThousandAndNoOrEscapeKeepsTheQuestionOpen_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("No") << false;
        QTest::newRow("Escape") << true;
    }

    void finalAnswerQuestionFromTenThousandAndNoOrEscapeKeepsTheQuestionOpen()
    {
        QFETCH(bool, escape);
        FinishSweep();
        for (int level = 0; level < 5; ++level) {
            window_->answerer.Press(QStringLiteral("OK"));
            AnswerRight();
        }
        CheckNothingUnexpected();
        QCOMPARE(window_->answerer.Seen()[4].text, QStringLiteral("Tama! You are guarranteed P10000."));
        QCOMPARE(Label("lblTotalWin")->text(), QStringLiteral("10000"));
        const QString question = Label("lblQuestion")->text();
        if (escape) {
            window_->answerer.Then([this](QWidget* modal) {
                window_->answerer.Read(test::ModalAnswerer::BoxOf(modal));
                QTest::keyClick(modal, Qt::Key_Escape);
            });
        } else {
            window_->answerer.Press(QStringLiteral("No"));
        }
        Click(Choice(1));
        CheckNothingUnexpected();
        if (!escape) {
            QCOMPARE(LastBox().text, QStringLiteral("Is that your final answer?"));
            QCOMPARE(LastBox().title, QStringLiteral("Yamanero"));
            QCOMPARE(LastBox().buttons, (QStringList{"No", "Yes"}));
            QCOMPARE(LastBox().icon, QMessageBox::NoIcon);
        }
        QCOMPARE(TextColour(Choice(1)), QColor(255, 128, 0));
        QCOMPARE(Label("lblQuestion")->text(), question);
        QCOMPARE(State().intLevel, 5);
        QVERIFY(Form().isVisible());
    }

    void eachMarkerShowsXWhileItsBoxIsUpAndWarnsOnASecondUse()
    {
        FinishSweep();
        QStringList markersWhileUp;
        auto markers = [this] { return Marker(0)->text() + Marker(1)->text() + Marker(2)->text(); };
        QList<bool> visibleWhileUp;
        window_->answerer.Press(QStringLiteral("OK"), [&] {
            markersWhileUp << markers();
            for (int i = 0; i < 4; ++i)
                visibleWhileUp << Choice(i)->isVisible();
        });
        Click(Marker(0));
        QCOMPARE(LastBox().text, QStringLiteral("OK, computer alisin ang dalawang mali!"));
        QCOMPARE(LastBox().title, QStringLiteral("50-50"));
        QCOMPARE(LastBox().icon, QMessageBox::Information);
        QCOMPARE(visibleWhileUp, (QList<bool>{true, true, true, true})); // hidden only after OK
        // The right answer is on A: B and C go, A and D stay.
        QVERIFY(Choice(0)->isVisible());
        QVERIFY(!Choice(1)->isVisible());
        QVERIFY(!Choice(2)->isVisible());
        QVERIFY(Choice(3)->isVisible());

        window_->answerer.Press(QStringLiteral("OK"), [&] { markersWhileUp << markers(); });
        Click(Marker(1));
        QCOMPARE(LastBox().title, QStringLiteral("Phone A Friend"));
        QCOMPARE(LastBox().format, Qt::PlainText);
        // The nickname shows exactly as typed, markup and spaces included.
        QVERIFY(LastBox().text.contains(QStringLiteral("Kasama ko ngayon si  <b>Juan</b>  at kinakailangan")));
        QVERIFY(LastBox().text.contains(QStringLiteral("\n <b>Juan</b> : Are you sure? \n")));
        QCOMPARE(LastBox().text.count(QLatin1Char('\n')), 11);

        window_->answerer.Press(QStringLiteral("OK"), [&] { markersWhileUp << markers(); });
        Click(Marker(2));
        QCOMPARE(LastBox().title, QStringLiteral("Ask The Audience"));
        QVERIFY(LastBox().text.startsWith(QStringLiteral("Ok! Audience, hawakan ninyo ang inyong mga keypads at "
                                                         "sagutin ang tanong.\n\nSurvey says  \n             A: ")));
        QCOMPARE(markersWhileUp, (QStringList{"X", "XX", "XXX"}));

        window_->answerer.Press(QStringLiteral("OK"));
        Click(Marker(1));
        CheckNothingUnexpected();
        QCOMPARE(LastBox().text, QStringLiteral("Hindi mo pwedeng gamitin ang isang lifeline na nagamit mo na!"));
        QCOMPARE(LastBox().title, QStringLiteral("Babala"));
        QCOMPARE(LastBox().icon, QMessageBox::Information);
        QCOMPARE(window_->answerer.Seen().size(), std::size_t(4));
        QCOMPARE(markers(), QStringLiteral("XXX"));
    }

    void markersAreDeadWhileTheLadderSweeps()
    {
        for (int i = 0; i < 3; ++i)
            Click(Marker(i));
        Click(Choice(2));
        QTest::qWait(50);
        QCOMPARE(window_->answerer.Met(), 0);
        QCOMPARE(Marker(0)->text() + Marker(1)->text() + Marker(2)->text(), QString());
        QCOMPARE(TextColour(Choice(2)), QColor(255, 128, 0));
    }

    void checkOfferAfterAllThreeLifelinesTakenThenPlayAgain()
    {
        State().intCheckRung = 10; // offered on the fifth question
        FinishSweep();
        for (int level = 0; level < 4; ++level) {
            window_->answerer.Press(QStringLiteral("OK"));
            AnswerRight();
        }
        for (int i = 0; i < 3; ++i) {
            window_->answerer.Press(QStringLiteral("OK"));
            Click(Marker(i));
        }
        window_->answerer.Press(QStringLiteral("Yes"));
        window_->answerer.Press(QStringLiteral("Yes"));
        window_->player.PressAt(Choice(3));
        QCOMPARE(TextColour(Choice(3)), QColor(255, 255, 0));
        window_->player.ReleaseAt(Choice(3));
        CheckNothingUnexpected();
        const auto& seen = window_->answerer.Seen();
        const test::BoxOnScreen& offer = seen[seen.size() - 2];
        QCOMPARE(offer.text,
                 QStringLiteral("Rovelio: Eto ang check na naghahalagang P5000.00, kukuhain mo na ang tseke or not?"));
        QCOMPARE(offer.title, QStringLiteral("Yamanero"));
        QCOMPARE(offer.buttons, (QStringList{"No", "Yes"}));
        QCOMPARE(LastBox().text,
                 QStringLiteral("Congratulations! You just won P5000.00. Thank you for joining 'Yamanero'! So guys, "
                                "remember, we are all stuarts of God, so please, please TAKE CARE OF OUR ENVIRONMENT! "
                                "Babay!\nDo you want to play again?"));
        QCOMPARE(LastBox().title, QStringLiteral("Yamanero."));
        // Back to the opening look, the pressed choice orange again, a new sweep under way.
        const std::vector<std::string> differences = test::DifferencesFromOpening(window_->player.LookNow(), State());
        QVERIFY2(differences.empty(), differences.empty() ? "" : differences.front().c_str());
        QVERIFY(Form().isVisible());
    }

    void noToPlayAgainClosesTheWindow()
    {
        FinishSweep();
        window_->answerer.Press(QStringLiteral("No"));
        Click(Choice(1));
        CheckNothingUnexpected();
        QVERIFY(LastBox().text.startsWith(QStringLiteral("Bokya! Ang tamang sagot ay A. ")));
        QVERIFY(!Form().isVisible());
        QVERIFY(Form().GetGame().Closed());
    }

    void exitEndsTheGameAtOnce_data()
    {
        QTest::addColumn<bool>("shortcut");
        QTest::addColumn<bool>("duringQuestion");
        QTest::newRow("menu, sweeping") << false << false;
        QTest::newRow("menu, question up") << false << true;
        QTest::newRow("Ctrl+Z, sweeping") << true << false;
        QTest::newRow("Ctrl+Z, question up") << true << true;
    }

    void exitEndsTheGameAtOnce()
    {
        QFETCH(bool, shortcut);
        QFETCH(bool, duringQuestion);
        if (duringQuestion)
            FinishSweep();
        if (shortcut)
            QTest::keyClick(&window_->form, Qt::Key_Z, Qt::ControlModifier);
        else
            Form().findChild<QAction*>("mnuexit")->trigger();
        QVERIFY(!Form().isVisible());
        QVERIFY(!Form().Timer()->isActive());
        QTest::qWait(50);
        QCOMPARE(window_->answerer.Met(), 0);
    }

    void aboutBoxesChangeNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("lines");
        QTest::newRow("Acknowledgment, menu") << "mnuAcknowledgment" << 0
                                              << "The author would like to extend his utmost gratitude to the "
                                                 "following persons:"
                                              << 5;
        QTest::newRow("Acknowledgment, Ctrl+K") << "mnuAcknowledgment" << int(Qt::Key_K)
                                                << "The author would like to extend his utmost gratitude to the "
                                                   "following persons:"
                                                << 5;
        QTest::newRow("About the Author, menu") << "mnuAuthor" << 0 << "Yamanero Game Application - Version 1" << 7;
        QTest::newRow("About the Author, Ctrl+A")
            << "mnuAuthor" << int(Qt::Key_A) << "Yamanero Game Application - Version 1" << 7;
    }

    void aboutBoxesChangeNothing()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(QString, firstLine);
        QFETCH(int, lines);
        FinishSweep();
        window_->answerer.Press(QStringLiteral("OK"));
        Click(Marker(0));
        const QString before = Label("lblQuestion")->text() + Choice(0)->text() + Choice(1)->text() + Choice(2)->text()
            + Choice(3)->text() + Marker(0)->text() + Marker(1)->text() + Marker(2)->text()
            + Label("lblTotalWin")->text() + QString::number(Choice(1)->isVisible());
        const int level = State().intLevel;
        const std::size_t boxesBefore = window_->answerer.Seen().size();
        window_->answerer.Press(QStringLiteral("OK"));
        // After the lifeline's box the window has the keyboard again, by itself.
        QTRY_VERIFY(window_->form.isActiveWindow());
        if (key)
            QTest::keyClick(&window_->form, Qt::Key(key), Qt::ControlModifier);
        else
            Form().findChild<QAction*>(action)->trigger();
        CheckNothingUnexpected();
        QCOMPARE(window_->answerer.Seen().size(), boxesBefore + 1);
        QCOMPARE(LastBox().title, QStringLiteral("About The Author"));
        QCOMPARE(LastBox().icon, QMessageBox::Information);
        QCOMPARE(LastBox().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(LastBox().text.split(QLatin1Char('\n')).first(), firstLine);
        QCOMPARE(LastBox().text.split(QLatin1Char('\n')).size(), lines);
        const QString after = Label("lblQuestion")->text() + Choice(0)->text() + Choice(1)->text() + Choice(2)->text()
            + Choice(3)->text() + Marker(0)->text() + Marker(1)->text() + Marker(2)->text()
            + Label("lblTotalWin")->text() + QString::number(Choice(1)->isVisible());
        QCOMPARE(after, before);
        QCOMPARE(State().intLevel, level);
        QVERIFY(Form().isVisible());
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
