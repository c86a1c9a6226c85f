// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message box against the toolkit's own, shown with the same texts in the same run:
// the same spacing and size, wider only where its title needs it; the same answers to the
// keyboard, letter keys included; and text that can be selected and copied, all of it when
// nothing is selected.

#include "accessiblefactory.h"
#include "dialogpresenter.h"
#include "form1.h"
#include "game.h"
#include "gamewindow.h"
#include "messagedialog.h"
#include "messagetext.h"
#include "modalanswerer.h"
#include "module1.h"
#include "offscreen.h"
#include "qtstartupdialogs.h"
#include "scriptedrandom.h"
#include "timebounds.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>

using namespace yamanero;

namespace {

/// Where a box puts its parts, relative to the box.
struct BoxLayout {
    QSize size;
    QRect text;
    int firstLine = 0; ///< where the text's first line starts, from the top of the box
    QRect icon; ///< null without an icon
    QRect buttons;
};

QRect PlaceIn(const QWidget* widget, const QWidget* box)
{
    return widget ? QRect(widget->mapTo(box, QPoint(0, 0)), widget->size()) : QRect();
}

BoxLayout LayoutOf(MessageDialog* box)
{
    auto* icon = box->findChild<QLabel*>(QStringLiteral("messageIcon"));
    auto* text = box->findChild<MessageText*>();
    return {box->size(), PlaceIn(text, box), text->viewport()->mapTo(box, QPoint(0, 0)).y(), PlaceIn(icon, box),
            PlaceIn(box->findChild<QDialogButtonBox*>(), box)};
}

BoxLayout LayoutOf(QMessageBox* box)
{
    auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The label puts its text, as tall as it is at the label's width, in the middle of its height.
    const QRect place = PlaceIn(text, box);
    const int textHeight = text->wordWrap() ? text->heightForWidth(place.width()) : text->sizeHint().height();
    return {box->size(), place, place.y() + (place.height() - textHeight) / 2,
            PlaceIn(icon && icon->isVisible() ? icon : nullptr, box),
            PlaceIn(box->findChild<QDialogButtonBox*>(QStringLiteral("qt_msgbox_buttonbox")), box)};
}

QString Describe(const BoxLayout& layout)
{
    auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("box %1x%2, text %3 (first line at %4), icon %5, buttons %6")
        .arg(layout.size.width())
        .arg(layout.size.height())
        .arg(rect(layout.text))
        .arg(layout.firstLine)
        .arg(rect(layout.icon), rect(layout.buttons));
}

/// The toolkit's own box with what ours shows: text, title, icon and buttons.
std::unique_ptr<QMessageBox> ToolkitBoxLike(MessageDialog* ours, QWidget* parent)
{
    const test::BoxOnScreen seen = test::ModalAnswerer::Read(ours);
    const QMessageBox::StandardButtons buttons
        = seen.buttons.contains(QStringLiteral("Yes")) ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto theirs = std::make_unique<QMessageBox>(seen.icon, ours->windowTitle(), seen.text, buttons, parent);
    theirs->setTextFormat(Qt::PlainText);
    // Shown beside ours only to be measured: not modal, so that no answerer takes it for a box
    // of the game's.
    theirs->setWindowModality(Qt::NonModal);
    return theirs;
}

/// How the toolkit's box and ours differ, empty when they agree: the same place and size for
/// every part, except that ours may be wider, and then exactly as wide as its title needs, its
/// text taking the width that it gains.
QString Differences(MessageDialog* ours, QWidget* parent)
{
    std::unique_ptr<QMessageBox> toolkit = ToolkitBoxLike(ours, parent);
    toolkit->show();
    if (!QTest::qWaitForWindowExposed(toolkit.get()))
        return QStringLiteral("the toolkit's box never showed");
    const BoxLayout mine = LayoutOf(ours);
    const BoxLayout theirs = LayoutOf(toolkit.get());
    toolkit->hide();
    const int wider = mine.size.width() - theirs.size.width();
    BoxLayout expected = theirs;
    expected.size.rwidth() += qMax(0, wider);
    expected.text.setWidth(theirs.text.width() + qMax(0, wider));
    expected.buttons.setWidth(theirs.buttons.width() + qMax(0, wider));
    QStringList problems;
    if (wider < 0 || (wider > 0 && mine.size.width() != ours->TitleWidth()))
        problems << QStringLiteral("width %1, the toolkit's %2, the title's %3")
                        .arg(mine.size.width())
                        .arg(theirs.size.width())
                        .arg(ours->TitleWidth());
    if (mine.size != expected.size || mine.text != expected.text || mine.firstLine != expected.firstLine
        || mine.icon != expected.icon || mine.buttons != expected.buttons)
        problems << QStringLiteral("ours: %1\nexpected: %2\nthe toolkit's: %3")
                        .arg(Describe(mine), Describe(expected), Describe(theirs));
    return problems.join(QChar('\n'));
}

/// What a box answered to something done while it was up: its answer, or "stays" when it did not
/// close.
QString Outcome(bool closed, const QString& answer)
{
    return closed ? answer : QStringLiteral("stays");
}

QString NameOf(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QStringLiteral("Yes");
    case Answer::No:
        return QStringLiteral("No");
    case Answer::Ok:
        break;
    }
    return QStringLiteral("OK");
}

QString NameOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    case QMessageBox::Ok:
        return QStringLiteral("OK");
    default:
        return QStringLiteral("button %1").arg(button);
    }
}

/// The widget of a box's text, where a click selects or takes the focus.
QWidget* TextOf(QWidget* box)
{
    if (auto* ours = box->findChild<MessageText*>())
        return ours->viewport();
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

/// The point of the text view at a character of the text.
QPoint PointAt(MessageText* view, int position)
{
    QTextCursor cursor(view->document());
    cursor.setPosition(position);
    const QRect at = view->cursorRect(cursor);
    return {at.left(), at.center().y()};
}

} // namespace

Q_DECLARE_METATYPE(Buttons)

class MessageDialogTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private:
    std::unique_ptr<test::ModalAnswerer> answerer_;
    QStringList problems_;

    void CheckAnswered()
    {
        QVERIFY2(answerer_->Unexpected().isEmpty(), qPrintable(answerer_->Unexpected().join('\n')));
        QCOMPARE(answerer_->Pending(), 0);
    }
    /// Compares the box with the toolkit's own and checks that it stands centred over the game
    /// window, then presses its button.
    void CompareThenPress(const QString& button, QWidget* window)
    {
        answerer_->Then([this, button, window](QWidget* modal) {
            MessageDialog* box = test::ModalAnswerer::BoxOf(modal);
            if (!box) {
                problems_ << QStringLiteral("not our box: %1").arg(modal->windowTitle());
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            const QString differences = Differences(box, window);
            if (!differences.isEmpty())
                problems_ << box->windowTitle() + QStringLiteral(": ") + box->text().left(40) + QChar('\n')
                        + differences;
            if (window) {
                const QPoint offset = box->frameGeometry().center() - window->frameGeometry().center();
                if (qAbs(offset.x()) > 1 || qAbs(offset.y()) > 1)
                    problems_ << QStringLiteral("\"%1\" is off the window's centre by %2,%3")
                                     .arg(box->text().left(40))
                                     .arg(offset.x())
                                     .arg(offset.y());
            }
            test::ModalAnswerer::Click(box, button);
        });
    }

    /// Presses the key on the next box, with the focus on its text if asked, and tells whether
    /// the box closed. A key that answers either closes the box at once or starts its button's
    /// flash, which shows the button down from the key on; only then is there a close to wait for,
    /// with all the time a loaded machine may need. A key that answers nothing leaves the box up
    /// with no button down once the events it caused have run.
    void PressOnTheNextBox(bool& closed, int key, int modifiers, bool clickTheTextFirst)
    {
        closed = false;
        answerer_->Then([&closed, key, modifiers, clickTheTextFirst](QWidget* modal) {
            modal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(modal, test::Bound()));
            if (clickTheTextFirst) {
                QTest::mouseClick(TextOf(modal), Qt::LeftButton, {}, QPoint(2, 2));
                QVERIFY(!qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
            }
            QWidget* focused = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCoreApplication::processEvents();
            const QList<QAbstractButton*> buttons = modal->findChildren<QAbstractButton*>();
            const bool flashing = std::any_of(buttons.begin(), buttons.end(),
                                              [](const QAbstractButton* button) { return button->isDown(); });
            // A letter key clicks its button as the mouse would, after a short flash.
            closed = !modal->isVisible()
                || (flashing && QTest::qWaitFor([&] { return !modal->isVisible(); }, test::Bound(10000)));
            if (!closed)
                static_cast<QDialog*>(modal)->reject();
        });
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InstallAccessibleFactory();
    }
    void init()
    {
        problems_.clear();
        answerer_ = std::make_unique<test::ModalAnswerer>();
    }
    void cleanup() { answerer_.reset(); }

    void theGamesBoxesAreSpacedAndSizedAsTheToolkitsOwn()
    {
        // The refusal of an empty nickname, before any window.
        answerer_->TypeNickname(QString());
        CompareThenPress(QStringLiteral("OK"), nullptr);
        QtStartupDialogs dialogs;
        std::string strNickname;
        QVERIFY(!Module1Main(dialogs, strNickname));
        CheckAnswered();

        // "Tama!" five times, then the final-answer question, then the friend's call.
        const std::string nickname = "Juan";
        DialogPresenter boxes;
        test::HandClock clock;
        test::AssembledWindow window(boxes, clock, nickname);
        QVERIFY(window.ShowAtFirstQuestion(clock));
        Form1& form = window.form;
        test::WindowDriver& player = window.player;
        for (int won = 0; won < 5; ++won) {
            CompareThenPress(QStringLiteral("OK"), &form);
            player.ClickAt(player.Choice(0)); // every draw is 0: right on A
        }
        CompareThenPress(QStringLiteral("Yes"), &form);
        CompareThenPress(QStringLiteral("OK"), &form);
        player.ClickAt(player.Choice(0));
        CompareThenPress(QStringLiteral("OK"), &form);
        player.ClickAt(player.Marker(1));
        CheckAnswered();
        QCOMPARE(answerer_->Seen().size(), std::size_t(0)); // every box was read here instead
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QStringLiteral("\n\n"))));
        QCOMPARE(window.game.State().intLevel, 6);
        QCOMPARE(QString::fromStdString(form.CrossText(1)), QStringLiteral("X"));
    }

    // A closed box is taken apart once the window has drawn its answer, whatever the answer was:
    // none is left behind the window, however many it showed.
    void closedBoxesAreTakenApart()
    {
        const std::string nickname = "Juan";
        DialogPresenter boxes;
        test::HandClock clock;
        test::AssembledWindow window(boxes, clock, nickname);
        QVERIFY(window.ShowAtFirstQuestion(clock));
        test::WindowDriver& player = window.player;
        answerer_->Press(QStringLiteral("OK"));
        player.ClickAt(player.Marker(0)); // fifty-fifty
        answerer_->Press(QStringLiteral("OK"));
        player.ClickAt(player.Choice(0)); // every draw is 0: right on A
        answerer_->PressEscape();
        player.ClickAt(player.Marker(0)); // used already
        CheckAnswered();
        QCOMPARE(answerer_->Seen().size(), std::size_t(3));
        QTRY_VERIFY_WITH_TIMEOUT(window.form.findChildren<MessageDialog*>().isEmpty(), test::Bound());
        QCOMPARE(window.game.State().intLevel, 1);
    }

    void aBoxIsWideEnoughForItsTitleOnATitleBar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("againstTheToolkits");
        QTest::newRow("\"Tama!\"") << QStringLiteral("Tama!") << QStringLiteral("Yamanero") << "wider";
        QTest::newRow("a short text, a long title")
            << QStringLiteral("OK, computer alisin ang dalawang mali!")
            << QStringLiteral("Ask The Audience, Phone A Friend and Fifty-Fifty") << "wider";
        QTest::newRow("a text wider than its title")
            << QStringLiteral("Hindi mo pwedeng gamitin ang isang lifeline na nagamit mo na!")
            << QStringLiteral("50-50") << "as wide";
        // Ours then stays inside the screen with its frame, where the toolkit's box fills the screen
        // and its frame hangs over.
        QTest::newRow("a title wider than the screen") << QStringLiteral("Tama!") << QString(2000, QChar('W')) << "";
    }

    void aBoxIsWideEnoughForItsTitleOnATitleBar()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, againstTheToolkits);
        // A window to open over, whose frame tells what frame the box will have.
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, test::Bound()));
        MessageDialog box(&window, text, Buttons::Ok, Icon::Information, title);
        // Only measured here, never answered: not modal, so that the answerer leaves it alone.
        box.setWindowModality(Qt::NonModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        const QRect available = box.screen()->availableGeometry();
        const int frame = window.frameGeometry().width() - window.width();
        // The title in the desktop's title-bar font, a window menu and three buttons beside it.
        const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
        QVERIFY(box.TitleWidth() >= titleFont.horizontalAdvance(title) + 4 * bar);
        QVERIFY(box.width() >= qMin(box.TitleWidth(), available.width() - frame));
        QVERIFY(available.contains(box.frameGeometry()));

        if (againstTheToolkits.isEmpty())
            return;
        std::unique_ptr<QMessageBox> toolkit = ToolkitBoxLike(&box, &window);
        toolkit->show();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit.get()));
        if (againstTheToolkits == QLatin1String("wider"))
            QVERIFY2(box.width() > toolkit->width(),
                     qPrintable(QStringLiteral("%1 against %2").arg(box.width()).arg(toolkit->width())));
        else
            QCOMPARE(box.width(), toolkit->width());
        QCOMPARE(box.height(), toolkit->height());
    }

    void keysAnswerAsTheToolkitsBoxAnswersThem_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("clickTheTextFirst");
        QTest::addColumn<QString>("answer");
        // The default the box is asked for: none (its first button), Yes or No.
        QTest::addColumn<QString>("defaultButton");
        const int none = Qt::NoModifier;
        QTest::newRow("y") << Buttons::YesNo << int(Qt::Key_Y) << none << false << "Yes"
                           << "";
        QTest::newRow("n") << Buttons::YesNo << int(Qt::Key_N) << none << false << "No"
                           << "";
        QTest::newRow("Shift+Y") << Buttons::YesNo << int(Qt::Key_Y) << int(Qt::ShiftModifier) << false << "Yes"
                                 << "";
        QTest::newRow("y with the focus on the text") << Buttons::YesNo << int(Qt::Key_Y) << none << true << "Yes"
                                                      << "";
        QTest::newRow("n with the focus on the text") << Buttons::YesNo << int(Qt::Key_N) << none << true << "No"
                                                      << "";
        QTest::newRow("Alt+Y") << Buttons::YesNo << int(Qt::Key_Y) << int(Qt::AltModifier) << false << "Yes"
                               << "";
        QTest::newRow("Alt+N") << Buttons::YesNo << int(Qt::Key_N) << int(Qt::AltModifier) << false << "No"
                               << "";
        QTest::newRow("Enter") << Buttons::YesNo << int(Qt::Key_Return) << none << false << "Yes"
                               << "";
        QTest::newRow("Enter with the focus on the text")
            << Buttons::YesNo << int(Qt::Key_Return) << none << true << "Yes"
            << "";
        QTest::newRow("Escape") << Buttons::YesNo << int(Qt::Key_Escape) << none << false << "No"
                                << "";
        QTest::newRow("Escape with the focus on the text")
            << Buttons::YesNo << int(Qt::Key_Escape) << none << true << "No"
            << "";
        QTest::newRow("another letter") << Buttons::YesNo << int(Qt::Key_X) << none << false << "stays"
                                        << "";
        QTest::newRow("Ctrl+Y") << Buttons::YesNo << int(Qt::Key_Y) << int(Qt::ControlModifier) << false << "stays"
                                << "";
        QTest::newRow("o on OK, whose caption has no access key")
            << Buttons::Ok << int(Qt::Key_O) << none << false << "stays"
            << "";
        QTest::newRow("y on OK") << Buttons::Ok << int(Qt::Key_Y) << none << false << "stays"
                                 << "";
        QTest::newRow("Escape on OK") << Buttons::Ok << int(Qt::Key_Escape) << none << false << "OK"
                                      << "";
        // A box asked to make No its default: Enter and Space press No, the access keys still answer.
        QTest::newRow("Enter, No the default") << Buttons::YesNo << int(Qt::Key_Return) << none << false << "No"
                                               << "No";
        QTest::newRow("Space, No the default") << Buttons::YesNo << int(Qt::Key_Space) << none << false << "No"
                                               << "No";
        QTest::newRow("y, No the default") << Buttons::YesNo << int(Qt::Key_Y) << none << false << "Yes"
                                           << "No";
        QTest::newRow("Enter, Yes the default") << Buttons::YesNo << int(Qt::Key_Return) << none << false << "Yes"
                                                << "Yes";
        // OK is the only button there is.
        QTest::newRow("Enter on OK, No the default") << Buttons::Ok << int(Qt::Key_Return) << none << false << "OK"
                                                     << "No";
    }

    void keysAnswerAsTheToolkitsBoxAnswersThem()
    {
        QFETCH(Buttons, buttons);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, clickTheTextFirst);
        QFETCH(QString, answer);
        QFETCH(QString, defaultButton);
        std::optional<Answer> asked;
        if (defaultButton == QLatin1String("Yes"))
            asked = Answer::Yes;
        else if (defaultButton == QLatin1String("No"))
            asked = Answer::No;

        bool closed = false;
        PressOnTheNextBox(closed, key, modifiers, clickTheTextFirst);
        const QString text = QStringLiteral("Is that your final answer?");
        const Answer ours = MessageDialog::Show({nullptr, text.toStdString(), buttons, Icon::None, "Yamanero", asked});
        CheckAnswered();
        QCOMPARE(Outcome(closed, NameOf(ours)), answer);

        // The toolkit's own box does the same.
        QMessageBox toolkit(QMessageBox::NoIcon, QStringLiteral("Yamanero"), text,
                            buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
        if (asked == Answer::No && buttons == Buttons::YesNo)
            toolkit.setDefaultButton(QMessageBox::No);
        PressOnTheNextBox(closed, key, modifiers, clickTheTextFirst);
        const int theirs = toolkit.exec();
        CheckAnswered();
        QCOMPARE(Outcome(closed, NameOf(theirs)), answer);
    }

    void theCloseButtonAnswersNoToAQuestion()
    {
        for (Buttons buttons : {Buttons::YesNo, Buttons::Ok}) {
            answerer_->Then([](QWidget* modal) { modal->close(); });
            const Answer answer = MessageDialog::Show(
                {nullptr, "Do you want to play again?", buttons, Icon::None, "Yamanero.", FirstButton(buttons)});
            CheckAnswered();
            QCOMPARE(answer, buttons == Buttons::YesNo ? Answer::No : Answer::Ok);
        }
    }

    void ctrlCCopiesTheSelectionOrElseTheWholeTextAsPlainText()
    {
        // Two lines, markup that shows literally, a run of spaces and a no-break space.
        const QString text = QStringLiteral("Juan: Ang tanong, <b>x</b>?\nFriend:   I think it's A.\u00a0Sure.");
        MessageDialog box(nullptr, text, Buttons::Ok, Icon::Information, QStringLiteral("Phone A Friend"));
        box.setWindowModality(Qt::NonModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box, test::Bound()));
        QClipboard* clipboard = QGuiApplication::clipboard();
        auto copy = [&] {
            clipboard->clear();
            QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
            QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
            return clipboard->text();
        };
        auto onlyPlainText
            = [&] { return clipboard->mimeData()->formats() == QStringList{QStringLiteral("text/plain")}; };

        // Nothing selected, the focus on OK: all of it.
        QCOMPARE(qobject_cast<QAbstractButton*>(box.focusWidget())->text().remove(QLatin1Char('&')),
                 QStringLiteral("OK"));
        QCOMPARE(copy(), text);
        QVERIFY(onlyPlainText());

        // Dragged with the mouse from "<b>" on the first line to "I think" on the second.
        auto* view = box.findChild<MessageText*>();
        const int from = text.indexOf(QStringLiteral("<b>"));
        const int to = text.indexOf(QStringLiteral(" it's"));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, PointAt(view, from));
        QTest::mouseMove(view->viewport(), PointAt(view, to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, PointAt(view, to));
        QCOMPARE(copy(), text.mid(from, to - from));
        QVERIFY(onlyPlainText());
        // A screen reader finds the same selection in the text it reads.
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(view)->textInterface();
        QVERIFY(read);
        QCOMPARE(read->characterCount(), int(text.size()));
        QCOMPARE(read->selectionCount(), 1);
        int start = -1, end = -1;
        read->selection(0, &start, &end);
        QCOMPARE(read->text(start, end), text.mid(from, to - from));
        // The same from the keyboard focus on the button.
        QTest::keyClick(&box, Qt::Key_Tab);
        QVERIFY(qobject_cast<QAbstractButton*>(box.focusWidget()));
        QCOMPARE(copy(), QStringLiteral("<b>x</b>?\nFriend:   I think"));

        // A click puts the selection away: all of it again, with the focus on the text.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointAt(view, 3));
        QCOMPARE(box.focusWidget(), view);
        QCOMPARE(copy(), text);
        // Across the no-break space, which stays what it is.
        const int space = text.indexOf(QChar(0x00a0));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, PointAt(view, space - 2));
        QTest::mouseMove(view->viewport(), PointAt(view, space + 3));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, PointAt(view, space + 3));
        QCOMPARE(copy(), text.mid(space - 2, 5));
        box.accept();
    }

    // The text's context menu copies what Ctrl+C does, so it offers Copy with nothing selected too.
    void theContextMenusCopyCopiesWhatCtrlCCopies()
    {
        const QString text = QStringLiteral("Juan: Ang tanong, <b>x</b>?\nFriend: I think it's A.");
        MessageDialog box(nullptr, text, Buttons::Ok, Icon::Information, QStringLiteral("Phone A Friend"));
        box.setWindowModality(Qt::NonModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        auto* view = box.findChild<MessageText*>();
        QClipboard* clipboard = QGuiApplication::clipboard();
        auto copyFromTheMenu = [&]() -> QString {
            clipboard->clear();
            const QPoint at = PointAt(view, 3);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &event);
            QMenu* menu = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                    menu = m;
            }
            if (!menu)
                return QStringLiteral("no menu");
            QAction* copy = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String("edit-copy"))
                    copy = action;
            }
            if (!copy || !copy->isEnabled()) {
                menu->close();
                return QStringLiteral("no Copy to choose");
            }
            copy->trigger();
            menu->close();
            return clipboard->text();
        };

        QCOMPARE(copyFromTheMenu(), text);
        const int from = text.indexOf(QStringLiteral("<b>"));
        const int to = text.indexOf(QStringLiteral(" it's"));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, PointAt(view, from));
        QTest::mouseMove(view->viewport(), PointAt(view, to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, PointAt(view, to));
        QCOMPARE(copyFromTheMenu(), text.mid(from, to - from));
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        box.accept();
    }

    // What a screen reader reads of a range of the text, edges and reversed ranges included.
    void aRangeOfTheTextReadsAsThatRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("read");
        QTest::newRow("the first word") << 0 << 4 << QStringLiteral("Tama");
        QTest::newRow("the whole") << 0 << 5 << QStringLiteral("Tama!");
        QTest::newRow("empty") << 2 << 2 << QString();
        QTest::newRow("end before start") << 4 << 1 << QString();
        QTest::newRow("end before start at the very end") << 5 << 0 << QString();
    }
    void aRangeOfTheTextReadsAsThatRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, read);
        MessageDialog box(nullptr, QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        QAccessibleTextInterface* text
            = QAccessible::queryAccessibleInterface(box.findChild<MessageText*>())->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(start, end), read);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "messagedialog_test.moc"
