// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nicknames nobody planned for, taken through start-up and the friend's call on the real window
// on a 1280 x 1024 screen: each is accepted or refused as start-up rules, shows in the call as it
// was typed, and every box keeps its buttons on the screen however long the name.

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
#include "windowdriver.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

using namespace yamanero;

namespace {

/// The real boxes, with every one the window asks for written down, as the game wrote it.
class RecordingPresenter : public BoxPresenter {
public:
    Answer Present(const BoxRequest& box) override
    {
        asked.push_back(box.text);
        return real_.Present(box);
    }
    std::vector<std::string> asked;

private:
    DialogPresenter real_;
};

/// How a box stood on the screen while it was up.
struct Placement {
    QRect frame;
    QRect available;
    QList<QRect> buttons; ///< in screen coordinates
    int textWidth = 0;
    int widestLine = 0;
    int viewWidth = 0;
    bool scrolls = false;
    bool barShown = false;
};

/// The widest of the text's lines as they are laid out now.
int WidestLine(MessageText* text)
{
    text->document()->documentLayout()->documentSize(); // the whole text laid out, not only what shows
    qreal widest = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i)
            widest = qMax(widest, lines->lineAt(i).naturalTextWidth());
    }
    return qCeil(widest);
}

Placement Place(MessageDialog* box)
{
    Placement seen;
    seen.frame = box->frameGeometry();
    seen.available = box->screen()->availableGeometry();
    for (QAbstractButton* button : box->buttons())
        seen.buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    auto* text = box->findChild<MessageText*>();
    seen.textWidth = qCeil(text->document()->textWidth());
    seen.widestLine = WidestLine(text);
    seen.viewWidth = text->viewport()->width();
    seen.scrolls = box->Scrolls();
    seen.barShown = text->verticalScrollBar()->isVisible();
    return seen;
}

void CheckFits(const Placement& seen)
{
    QVERIFY2(seen.available.contains(seen.frame),
             qPrintable(QStringLiteral("box %1,%2 %3x%4 is off the screen")
                            .arg(seen.frame.x())
                            .arg(seen.frame.y())
                            .arg(seen.frame.width())
                            .arg(seen.frame.height())));
    QVERIFY(!seen.buttons.isEmpty());
    for (const QRect& button : seen.buttons)
        QVERIFY(seen.available.contains(button));
    // Nothing is cut at the right: every line wraps within what the box shows.
    QVERIFY(seen.widestLine <= seen.textWidth);
    QVERIFY(seen.textWidth <= seen.viewWidth);
    // Text taller than the room scrolls, and the player can see that it does.
    QCOMPARE(seen.barShown, seen.scrolls);
}

QString Repeat(const QString& piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

} // namespace

class HostileNamesTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 1024));
    }

    void eachNameIsJudgedAndShownAsTypedInABoxThatFitsTheScreen_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Cancel") << true << QString() << false;
        QTest::newRow("empty") << false << QString() << false;
        QTest::newRow("spaces only") << false << QStringLiteral("     ") << false;
        QTest::newRow("a tab alone is a name") << false << QStringLiteral("\t") << true;
        QTest::newRow("one character") << false << QStringLiteral("J") << true;
        QTest::newRow("10,000 letters, no space") << false << Repeat(QStringLiteral("Kalesa"), 10000) << true;
        QTest::newRow("1,000 characters with spaces")
            << false << Repeat(QStringLiteral("Maria Clara de los Santos "), 1000) << true;
        QTest::newRow("right to left") << false << QStringLiteral("مريم שלום Ana") << true;
        QTest::newRow("emoji with combining marks")
            << false
            << QStringLiteral("J\u0301uan \U0001F469\U0001F3FD\u200D\U0001F680 e\u0301\u0323 \U0001F1F5\U0001F1ED")
            << true;
        QTest::newRow("markup") << false << QStringLiteral("<b>x</b> <img src=y> &amp; <a href=z>l</a>") << true;
        QTest::newRow("format directives") << false << QStringLiteral("%s %n %d {0} %1 %%") << true;
        QTest::newRow("control characters") << false << QStringLiteral("A\x01\x07\x1b[31mB\x7f C\rD\nE") << true;
    }

    void eachNameIsJudgedAndShownAsTypedInABoxThatFitsTheScreen()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);

        test::ModalAnswerer answerer;
        if (cancel)
            answerer.CancelNickname();
        else
            answerer.TypeNickname(typed);
        Placement refusal;
        if (!accepted) {
            answerer.Then([&](QWidget* modal) {
                MessageDialog* box = test::ModalAnswerer::BoxOf(modal);
                QVERIFY(box);
                refusal = Place(box);
                box->accept();
            });
        }
        QtStartupDialogs dialogs;
        std::string strNickname;
        QCOMPARE(Module1Main(dialogs, strNickname), accepted);
        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        QCOMPARE(answerer.Pending(), 0);
        if (!accepted) {
            CheckFits(refusal);
            return;
        }
        // Kept exactly as typed: nothing trimmed, nothing cut.
        QCOMPARE(QString::fromStdString(strNickname), typed);

        RecordingPresenter boxes;
        test::HandClock clock;
        test::AssembledWindow window(boxes, clock, strNickname);
        QVERIFY(window.ShowAtFirstQuestion(clock));

        QString shown;
        Placement call;
        answerer.Then([&](QWidget* modal) {
            MessageDialog* box = test::ModalAnswerer::BoxOf(modal);
            QVERIFY(box);
            shown = box->text();
            call = Place(box);
            const test::BoxOnScreen seen = test::ModalAnswerer::Read(box);
            QCOMPARE(seen.title, QStringLiteral("Phone A Friend"));
            QCOMPARE(seen.format, Qt::PlainText);
            box->buttons().front()->click();
        });
        window.player.ClickAt(window.player.Marker(1));
        QVERIFY2(answerer.Unexpected().isEmpty(), qPrintable(answerer.Unexpected().join('\n')));
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(boxes.asked.size(), std::size_t(1));

        // The game's own text unchanged, its line breaks shown as line breaks; a carriage return
        // typed in the name breaks the line the same way.
        QCOMPARE(shown, QString::fromStdString(boxes.asked.front()).replace(QChar('\r'), QChar('\n')));
        QString name = typed;
        name.replace(QChar('\r'), QChar('\n'));
        QVERIFY(shown.contains(QChar('\n') + name + QStringLiteral(": Ang tanong, ")));
        QVERIFY(shown.count(name) >= 5);
        CheckFits(call);
    }
};

QTEST_MAIN(HostileNamesTest)
#include "hostile_names_test.moc"
