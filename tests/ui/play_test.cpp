// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing on the real window: presses and releases on the real labels, the boxes the game asks
// for answered from a plan, the lifeline markers, the check offer, and the menu commands. Where a
// box's own keys or its closing count (Escape, the keyboard handed back), the real box is read
// and answered instead.

#include "boxtexts.h"
#include "form1.h"
#include "game.h"
#include "gamewindow.h"
#include "modalanswerer.h"
#include "offscreen.h"
#include "openinglook.h"
#include "timebounds.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace yamanero;

class PlayTest : public QObject {
    Q_OBJECT

private:
    std::string nickname_ = " <b>Juan</b> ";
    std::unique_ptr<test::PlannedWindow> window_;
    /// The window on the real boxes, for the tests that open it instead.
    std::unique_ptr<test::HandTimedWindow> real_;

    /// The window on the real boxes in place of the planned one, shown and active.
    void OpenRealWindow()
    {
        window_.reset();
        real_ = std::make_unique<test::HandTimedWindow>(nickname_);
        real_->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&real_->form, test::Bound()));
        real_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&real_->form, test::Bound()));
    }
    Form1& Form() { return real_ ? real_->form : window_->form; }
    Game& TheGame() { return real_ ? real_->game : window_->game; }
    GameState& State() { return TheGame().State(); }
    test::WindowDriver& Player() { return real_ ? real_->player : window_->player; }
    test::HandClock& Clock() { return real_ ? real_->clock : window_->clock; }
    QLabel* Label(const QString& name) { return Form().findChild<QLabel*>(name); }
    QLabel* Choice(int i) { return Label(QStringLiteral("lblChoices_%1").arg(i)); }
    QLabel* Marker(int i) { return Label(QStringLiteral("lblCross_%1").arg(i)); }
    QColor TextColour(QLabel* label) { return label->palette().color(QPalette::WindowText); }

    /// The sweep's thirty ticks, by hand, without waiting 4.5 seconds for them.
    void FinishSweep()
    {
        QCOMPARE(Clock().Tick(30), 30);
        QVERIFY(State().blnPlaying);
    }
    /// The next box is answered with this button.
    void Plan(Answer answer, std::function<void()> whileUp = {})
    {
        if (!real_) {
            window_->boxes.Press(answer, std::move(whileUp));
            return;
        }
        real_->answerer.Press(answer == Answer::Yes      ? QStringLiteral("Yes")
                                  : answer == Answer::No ? QStringLiteral("No")
                                                         : QStringLiteral("OK"),
                              std::move(whileUp));
    }
    /// The player's mouse at the label's place on the window.
    void Click(QLabel* label) { Player().ClickAt(label); }
    /// With every draw 0 the right answer is always on A.
    void AnswerRight() { Click(Choice(0)); }
    void CheckNothingUnexpected()
    {
        if (real_) {
            QVERIFY2(real_->answerer.Unexpected().isEmpty(), qPrintable(real_->answerer.Unexpected().join('\n')));
            QCOMPARE(real_->answerer.Pending(), 0);
            return;
        }
        const std::vector<std::string>& unexpected = window_->boxes.Unexpected();
        QVERIFY2(unexpected.empty(), unexpected.empty() ? "" : unexpected.front().c_str());
        QCOMPARE(window_->boxes.Pending(), 0);
    }
    /// Every box asked so far, as the game asked for it.
    std::vector<test::AskedBox> Boxes()
    {
        if (!real_)
            return {window_->boxes.Boxes().begin(), window_->boxes.Boxes().end()};
        std::vector<test::AskedBox> boxes;
        for (const test::BoxOnScreen& seen : real_->answerer.Seen()) {
            test::AskedBox asked{};
            if (!test::ModalAnswerer::AskedOf(seen, &asked))
                asked.title = "(buttons " + seen.buttons.join(QLatin1Char(',')).toStdString() + ")";
            boxes.push_back(asked);
        }
        return boxes;
    }
    test::AskedBox LastBox()
    {
        const std::vector<test::AskedBox> boxes = Boxes();
        return boxes.empty() ? test::AskedBox{} : boxes.back();
    }
    /// The box asked, as text, title, buttons, icon and the button Enter presses, for comparing
    /// with the rules' box.
    static QString Described(const test::AskedBox& box)
    {
        const char* enter = !box.defaultButton  ? "none"
            : *box.defaultButton == Answer::Yes ? "Yes"
            : *box.defaultButton == Answer::No  ? "No"
                                                : "OK";
        return QStringLiteral("\"%1\" titled \"%2\", %3, %4, Enter presses %5")
            .arg(QString::fromStdString(box.text), QString::fromStdString(box.title),
                 box.buttons == Buttons::Ok ? QStringLiteral("OK") : QStringLiteral("Yes and No"),
                 box.icon == Icon::Information ? QStringLiteral("information icon") : QStringLiteral("no icon"),
                 QLatin1String(enter));
    }
    static QString Described(const std::string& text, const std::string& title, Buttons buttons, Icon icon)
    {
        test::AskedBox box{};
        box.text = text;
        box.title = title;
        box.buttons = buttons;
        box.icon = icon;
        // Enter says Yes to each of the game's questions and OK to each announcement.
        box.defaultButton = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        return Described(box);
    }

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        window_ = std::make_unique<test::PlannedWindow>(nickname_);
        window_->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->form, test::Bound()));
        window_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_->form, test::Bound()));
    }
    void cleanup()
    {
        window_.reset();
        real_.reset();
    }

    void rightAnswerShowsTamaWithTheNewTotalThenTheNextQuestion()
    {
        FinishSweep();
        const QString first = Label("lblQuestion")->text();
        QString totalWhileUp, questionWhileUp;
        Plan(Answer::Ok, [&] {
            totalWhileUp = Label("lblTotalWin")->text();
            questionWhileUp = Label("lblQuestion")->text();
        });
        AnswerRight();
        CheckNothingUnexpected();
        QCOMPARE(Described(LastBox()),
                 Described(test::texts::RightAnswer("1000"), "Yamanero", Buttons::Ok, Icon::Information));
        // The box is modal to the game window.
        QCOMPARE(window_->boxes.Last().behind, &Form());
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
        // Escape on the real box: it closes the box, which answers No.
        QTest::newRow("Escape") << true;
    }

    void finalAnswerQuestionFromTenThousandAndNoOrEscapeKeepsTheQuestionOpen()
    {
        QFETCH(bool, escape);
        if (escape)
            OpenRealWindow();
        FinishSweep();
        for (int level = 0; level < 5; ++level) {
            Plan(Answer::Ok);
            AnswerRight();
        }
        CheckNothingUnexpected();
        QCOMPARE(Boxes().size(), std::size_t(5));
        QCOMPARE(Boxes()[4].text, test::texts::RightAnswer("10000"));
        QCOMPARE(Label("lblTotalWin")->text(), QStringLiteral("10000"));
        const QString question = Label("lblQuestion")->text();
        if (escape) {
            real_->answerer.PressEscape();
        } else {
            Plan(Answer::No);
        }
        Click(Choice(1));
        CheckNothingUnexpected();
        QCOMPARE(Described(LastBox()), Described(test::texts::FinalAnswer(), "Yamanero", Buttons::YesNo, Icon::None));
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
        Plan(Answer::Ok, [&] {
            markersWhileUp << markers();
            for (int i = 0; i < 4; ++i)
                visibleWhileUp << Choice(i)->isVisible();
        });
        Click(Marker(0));
        QCOMPARE(Described(LastBox()), Described(test::texts::FiftyFifty(), "50-50", Buttons::Ok, Icon::Information));
        QCOMPARE(visibleWhileUp, (QList<bool>{true, true, true, true})); // hidden only after OK
        // The right answer is on A: B and C go, A and D stay.
        QVERIFY(Choice(0)->isVisible());
        QVERIFY(!Choice(1)->isVisible());
        QVERIFY(!Choice(2)->isVisible());
        QVERIFY(Choice(3)->isVisible());

        Plan(Answer::Ok, [&] { markersWhileUp << markers(); });
        Click(Marker(1));
        QCOMPARE(LastBox().title, std::string("Phone A Friend"));
        QCOMPARE(LastBox().buttons, Buttons::Ok);
        QCOMPARE(LastBox().icon, Icon::Information);
        // The nickname shows exactly as typed, markup and spaces included.
        const std::string call = LastBox().text;
        QVERIFY(call.find("Kasama ko ngayon si  <b>Juan</b>  at kinakailangan") != std::string::npos);
        QVERIFY(call.find("\r <b>Juan</b> : Are you sure? \r") != std::string::npos);
        QCOMPARE(test::LinesOf(call).size(), std::size_t(12));

        Plan(Answer::Ok, [&] { markersWhileUp << markers(); });
        Click(Marker(2));
        QCOMPARE(LastBox().title, std::string("Ask The Audience"));
        QVERIFY(LastBox().text.starts_with("Ok! Audience, hawakan ninyo ang inyong mga keypads at sagutin ang "
                                           "tanong.\r\rSurvey says  \r             A: "));
        QCOMPARE(markersWhileUp, (QStringList{"X", "XX", "XXX"}));

        Plan(Answer::Ok);
        Click(Marker(1));
        CheckNothingUnexpected();
        QCOMPARE(Described(LastBox()),
                 Described(test::texts::LifelineUsed(), "Babala", Buttons::Ok, Icon::Information));
        QCOMPARE(Boxes().size(), std::size_t(4));
        QCOMPARE(markers(), QStringLiteral("XXX"));
    }

    void markersAreDeadWhileTheLadderSweeps()
    {
        for (int i = 0; i < 3; ++i)
            Click(Marker(i));
        Click(Choice(2));
        QCOMPARE(Boxes().size(), std::size_t(0));
        QCOMPARE(Marker(0)->text() + Marker(1)->text() + Marker(2)->text(), QString());
        QCOMPARE(TextColour(Choice(2)), QColor(255, 128, 0));
    }

    void checkOfferAfterAllThreeLifelinesTakenThenPlayAgain()
    {
        State().intCheckRung = 10; // offered on the fifth question
        FinishSweep();
        for (int level = 0; level < 4; ++level) {
            Plan(Answer::Ok);
            AnswerRight();
        }
        for (int i = 0; i < 3; ++i) {
            Plan(Answer::Ok);
            Click(Marker(i));
        }
        Plan(Answer::Yes);
        Plan(Answer::Yes);
        Player().PressAt(Choice(3));
        QCOMPARE(TextColour(Choice(3)), QColor(255, 255, 0));
        Player().ReleaseAt(Choice(3));
        CheckNothingUnexpected();
        const std::vector<test::AskedBox> boxes = Boxes();
        QCOMPARE(Described(boxes[boxes.size() - 2]),
                 Described(test::texts::CheckOffer("5000"), "Yamanero", Buttons::YesNo, Icon::None));
        QCOMPARE(Described(LastBox()),
                 Described(test::texts::CheckTaken("5000"), "Yamanero.", Buttons::YesNo, Icon::None));
        // Back to the opening look, the pressed choice orange again, a new sweep under way.
        const std::vector<std::string> differences = test::DifferencesFromOpening(Player().LookNow(), State());
        QVERIFY2(differences.empty(), differences.empty() ? "" : differences.front().c_str());
        QVERIFY(Form().isVisible());
    }

    void noToPlayAgainClosesTheWindow()
    {
        FinishSweep();
        Plan(Answer::No);
        Click(Choice(1));
        CheckNothingUnexpected();
        QVERIFY(LastBox().text.starts_with("Bokya! Ang tamang sagot ay A. "));
        QVERIFY(!Form().isVisible());
        QVERIFY(TheGame().Closed());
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
            QTest::keyClick(&Form(), Qt::Key_Z, Qt::ControlModifier);
        else
            Form().findChild<QAction*>("mnuexit")->trigger();
        QVERIFY(!Form().isVisible());
        QVERIFY(!Clock().IsRunning());
        // And no tick comes after it.
        QCOMPARE(Clock().Tick(), 0);
        QCOMPARE(Boxes().size(), std::size_t(0));
    }

    void aboutBoxesChangeNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("acknowledgment");
        QTest::newRow("Acknowledgment, menu") << "mnuAcknowledgment" << 0 << true;
        QTest::newRow("Acknowledgment, Ctrl+K") << "mnuAcknowledgment" << int(Qt::Key_K) << true;
        QTest::newRow("About the Author, menu") << "mnuAuthor" << 0 << false;
        QTest::newRow("About the Author, Ctrl+A") << "mnuAuthor" << int(Qt::Key_A) << false;
    }

    // On the real boxes: the shortcuts work after a box because the box hands the keyboard back.
    void aboutBoxesChangeNothing()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(bool, acknowledgment);
        OpenRealWindow();
        FinishSweep();
        Plan(Answer::Ok);
        Click(Marker(0));
        const QString before = Label("lblQuestion")->text() + Choice(0)->text() + Choice(1)->text() + Choice(2)->text()
            + Choice(3)->text() + Marker(0)->text() + Marker(1)->text() + Marker(2)->text()
            + Label("lblTotalWin")->text() + QString::number(Choice(1)->isVisible());
        const int level = State().intLevel;
        const std::size_t boxesBefore = Boxes().size();
        Plan(Answer::Ok);
        // After the lifeline's box the window has the keyboard again, by itself.
        QTRY_VERIFY_WITH_TIMEOUT(Form().isActiveWindow(), test::Bound());
        if (key)
            QTest::keyClick(&Form(), Qt::Key(key), Qt::ControlModifier);
        else
            Form().findChild<QAction*>(action)->trigger();
        CheckNothingUnexpected();
        QCOMPARE(Boxes().size(), boxesBefore + 1);
        QCOMPARE(Described(LastBox()),
                 Described(acknowledgment ? test::texts::Acknowledgment() : test::texts::AboutTheAuthor(),
                           "About The Author", Buttons::Ok, Icon::Information));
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
