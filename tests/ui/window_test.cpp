// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window as built: its frame, every control's place, face, colour and stacking, the
// routing of presses and clicks, plain-text display and what a screen reader is told.

#include "accessiblefactory.h"
#include "boxtexts.h"
#include "dialogpresenter.h"
#include "eventturns.h"
#include "faces.h"
#include "form1.h"
#include "gameicon.h"
#include "gamewindow.h"
#include "grouplabel.h"
#include "messagedialog.h"
#include "offscreen.h"
#include "openinglook.h"
#include "timebounds.h"
#include "windowframe.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace yamanero;

namespace {

// Checks a live game window from the outside: controls are looked up by object name, and their
// properties and grabbed pixels are compared with literal values. A new window_ is built before
// each test function and each data row and destroyed afterwards, so a test may hide labels,
// recolour rungs or stop the timer without restoring them. Tests whose names have a _data twin
// take their rows from it through QFETCH. Most input arrives during the opening sweep, when the
// signals fire but the game ignores them; a test that needs a question up calls FinishSweep()
// first. Face tells the table which of the two font families a label uses.
enum class Face { Sans, Serif };

QColor Rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

} // namespace

// Lets Face travel as a QVariant, which is how addColumn<Face> and QFETCH store and read it. The
// macro specialises a template in the global namespace, so it has to stay outside the anonymous
// namespace above.
Q_DECLARE_METATYPE(Face)

class WindowTest : public QObject {
    Q_OBJECT

private:
    // Holds a window only between init() and cleanup(); Form() and Control() dereference it
    // unchecked, so they may be called only from a running test.
    std::unique_ptr<test::PlannedWindow> window_;
    // Being declared after window_, this string is destroyed before it; cleanup() has already
    // emptied window_ by then.
    std::string nickname_ = "Juan";

    Form1& Form() { return window_->form; }
    // Searches the whole tree under the form for a child with this exact object name and type. A
    // subclass matches too, so a choice can be fetched as a plain QLabel for its looks or as a
    // GroupLabel for its signals.
    template <typename T = QLabel> T* Control(const QString& name)
    {
        auto* w = window_->form.findChild<T*>(name);
        // A missing control ends the whole run, so callers never have to test for null. QVERIFY
        // would not do here: it returns without a value, and this function must return a pointer.
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void init()
    {
        window_ = std::make_unique<test::PlannedWindow>(nickname_);
        window_->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->form, test::Bound()));
    }
    void cleanup() { window_.reset(); }

    void windowHasItsTitleFixedSizeAndCloseButtonOnly()
    {
        QCOMPARE(Form().windowTitle(), QStringLiteral("Yamanero?"));
        QWidget* client = Form().centralWidget();
        QCOMPARE(client->size(), QSize(642, 449));
        QCOMPARE(client->geometry().top(), Form().menuBar()->geometry().bottom() + 1);
        QCOMPARE(Form().minimumSize(), Form().maximumSize());
        const Qt::WindowFlags flags = Form().windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!Form().windowIcon().isNull());
        // Drawn at every size title bars, task bars and switchers ask for, none scaled from another.
        for (int size : {16, 24, 32, 48, 64, 128})
            QVERIFY2(Form().windowIcon().availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Every window shares the one decoded copy of the icon rather than decoding its own.
        QCOMPARE(Form().windowIcon().cacheKey(), GameIcon().cacheKey());
    }

    // The clock outlives the window that ticks on it: the window's end stops it, and no tick
    // reaches a window that is gone.
    void theWindowsEndStopsTheClockItTicksOn()
    {
        DialogPresenter boxes;
        test::HandClock clock;
        {
            test::AssembledWindow window(boxes, clock, nickname_);
            window.form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window.form, test::Bound()));
            QVERIFY(clock.IsRunning());
        }
        QVERIFY(!clock.IsRunning());
        QCOMPARE(clock.Tick(), 0);
    }

    void windowOpensCentredOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window larger than the screen cannot be seen centred: the platform moves it.
        QVERIFY2(screen.contains(Form().frameGeometry()), "the screen is too small for the window");
        const QPoint offset = Form().geometry().center() - screen.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
        // Placed once: where the player then moves the window, as a desktop with no X server
        // reports it, it stays.
        QTRY_VERIFY_WITH_TIMEOUT(Placed(&Form()), test::Bound());
        const QPoint moved = Form().pos() + QPoint(-7, -5);
        Form().windowHandle()->setPosition(Form().windowHandle()->position() + QPoint(-7, -5));
        QTRY_COMPARE_WITH_TIMEOUT(Form().pos(), moved, test::Bound());
        // Whatever the move made the game queue has run.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(Form().pos(), moved);
    }

    // A box over the window stands on the window's screen, whichever screen that is (the last of
    // two, in window_test_two_screens).
    void aBoxStandsOnTheScreenOfItsWindow()
    {
        QScreen* screen = QGuiApplication::screens().constLast();
        const QRect area = screen->availableGeometry();
        Form().windowHandle()->setPosition(area.center() - QPoint(Form().width(), Form().height()) / 2);
        QTRY_COMPARE_WITH_TIMEOUT(Form().screen(), screen, test::Bound());
        MessageDialog box(&Form(), QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::Bound()));
        QTRY_VERIFY_WITH_TIMEOUT(Placed(&box), test::Bound());
        // Whatever the placement queued has run.
        QCoreApplication::processEvents();
        QVERIFY2(area.contains(box.frameGeometry()), "the box stands on another screen");
        box.accept();
    }

    // One row per label. The values streamed into a row must follow the order and types of the
    // columns below; string literals are stored as QString. Geometry is in client coordinates.
    void controlSitsAndLooksAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Face>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("opaque");

        const QColor white = Rgb(255, 255, 255), orange = Rgb(255, 128, 0), red = Rgb(255, 0, 0);
        // Sizes at 96 dots per inch: 8.25 pt = 11 px, 9.75 pt = 13, 12 pt = 16, 13.5 pt = 18,
        // 20.25 pt = 27, 24 pt = 32.
        QTest::newRow("lblQuestion") << "lblQuestion" << QRect(32, 64, 425, 225)
                                     << QString::fromStdString(test::texts::Welcome()) << Face::Sans << 18 << true
                                     << white << false << false;
        QTest::newRow("lblChoices(0)") << "lblChoices_0" << QRect(32, 312, 193, 25) << "A." << Face::Sans << 11 << true
                                       << orange << false << false;
        QTest::newRow("lblChoices(1)") << "lblChoices_1" << QRect(264, 312, 193, 25) << "B." << Face::Sans << 11 << true
                                       << orange << false << false;
        QTest::newRow("lblChoices(2)") << "lblChoices_2" << QRect(32, 352, 193, 25) << "C." << Face::Sans << 11 << true
                                       << orange << false << false;
        QTest::newRow("lblChoices(3)") << "lblChoices_3" << QRect(264, 352, 193, 25) << "D." << Face::Sans << 11 << true
                                       << orange << false << false;
        // The markers stand 48 pixels apart and are 41 wide, at x = 488, 536 and 584, which leaves
        // 7 pixels between them. Their text starts empty, but the size, red and centring are
        // already in place.
        for (int i = 0; i < 3; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("lblCross(%1)").arg(i)))
                << QStringLiteral("lblCross_%1").arg(i) << QRect(488 + 48 * i, 56, 41, 33) << "" << Face::Sans << 32
                << false << red << true << false;
        }
        QTest::newRow("Label2") << "Label2" << QRect(488, 120, 17, 17) << "P" << Face::Sans << 13 << true << white
                                << false << false;
        QTest::newRow("lblTotalWin") << "lblTotalWin" << QRect(512, 120, 105, 17) << "0" << Face::Sans << 13 << true
                                     << orange << false << false;
        // Ordered from the top of the ladder down, so question n is at index 15 - n. The runs of
        // spaces and the trailing ones are part of the expected text, since it is compared
        // exactly.
        const char* captions[15]
            = {"15   P2 MILLION", "14   P1 MILLION  ", "13   P500,000", "12   P300,000", "11   P200,000",
               "10   P100,000",   "  9   P50,000",     "  8   P40,000", "  7   P30,000", "  6   P20,000",
               "  5   P10,000",   "  4   P5,000",      "  3   P3,000",  "  2   P2,000",  "  1   P1,000"};
        // Rungs are 17 pixels tall but only 16 apart, so neighbours share one row: rung 0 covers
        // rows 144 to 160 and rung 1 begins at 160.
        for (int i = 0; i < 15; ++i) {
            // Indexes 0, 5 and 10 are questions 15, 10 and 5, the white ones.
            const bool milestone = i == 0 || i == 5 || i == 10;
            QTest::newRow(qPrintable(QStringLiteral("lblLevel(%1)").arg(i)))
                << QStringLiteral("lblLevel_%1").arg(i) << QRect(488, 144 + 16 * i, 129, 17) << captions[i]
                << Face::Sans << 11 << false << (milestone ? white : orange) << false << true;
        }
        // Three of these labels run past the client's 449 rows: Label1 ends at row 456, Label3 at
        // 480 and Label5 at 528. geometry() still reports the full rectangle, so the clipped part
        // is compared too.
        QTest::newRow("Label1") << "Label1" << QRect(48, 400, 105, 57) << "A Chance To        Win " << Face::Serif << 16
                                << true << Rgb(255, 255, 0) << false << false;
        QTest::newRow("Label3") << "Label3" << QRect(168, 400, 137, 81) << "P 2,000,000" << Face::Serif << 27 << true
                                << red << false << false;
        QTest::newRow("Label4") << "Label4" << QRect(448, 400, 57, 25) << "CALL" << Face::Sans << 16 << true
                                << Rgb(255, 224, 192) << false << false;
        // Our call-in number, in the form of 1, 3, 1, 3 and 3 digits.
        QTest::newRow("Label5") << "Label5" << QRect(384, 416, 217, 113) << "1-900-7-264-385" << Face::Serif << 27
                                << true << red << false << false;
    }

    // A rung shows its caption in its text colour on its fill.
    void aRungShowsItsCaptionOnItsFill()
    {
        auto* rung = Control(QStringLiteral("lblLevel_14"));
        const QImage shot = rung->grab().toImage();
        const QRgb fill = rung->palette().color(QPalette::Window).rgba();
        const QColor text = rung->palette().color(QPalette::WindowText);
        QCOMPARE(shot.pixel(shot.width() - 1, 0), fill);
        // Smoothed edges aside, the strokes of the letters come in the text's colour.
        int inText = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor here = shot.pixelColor(x, y);
                inText += qAbs(here.red() - text.red()) + qAbs(here.green() - text.green())
                              + qAbs(here.blue() - text.blue())
                          < 60;
            }
        QVERIFY2(inText > 10, qPrintable(QString::number(inText)));
    }

    // The labels of the table above are all there is: three lifeline markers, no fourth.
    void theWindowHoldsTheDesignedLabelsAndNoMore()
    {
        QStringList names;
        for (const QLabel* label : Form().centralWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            names << label->objectName();
        QCOMPARE(names.size(), 29);
        QCOMPARE(names.filter(QRegularExpression(QStringLiteral("^lblCross_"))).size(), 3);
    }

    void controlSitsAndLooksAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(Face, face);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(bool, centred);
        QFETCH(bool, opaque);

        QLabel* label = Control(name);
        QCOMPARE(label->parentWidget(), Form().centralWidget());
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->text(), text);
        // The platform's faces for the window, the Liberation face last wherever it is; on Linux that
        // face alone.
        QCOMPARE(label->font().families(), face == Face::Sans ? SansFamilies() : SerifFamilies());
        QCOMPARE(label->font().families().last(),
                 face == Face::Sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
        QVERIFY2(label->font().families().contains(QFontInfo(label->font()).family()),
                 qPrintable(QFontInfo(label->font()).family()));
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic());
        QVERIFY(!label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->alignment(), (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // What shows at the label's bottom-right corner, where its own text never reaches (within
        // the client area, which clips the advertisement's labels): a rung's navy bar, or, through
        // every other label, whatever lies behind it.
        QWidget* client = Form().centralWidget();
        const QPoint corner(geometry.right() - 1, qMin(geometry.bottom(), client->height() - 1) - 1);
        auto seenAtCorner = [&] {
            const QImage shot = client->grab().toImage();
            return shot.pixelColor(corner * shot.devicePixelRatio());
        };
        const QColor seen = seenAtCorner();
        if (opaque) {
            QCOMPARE(seen, Rgb(0, 0, 64));
        } else {
            label->hide();
            const QColor behind = seenAtCorner();
            label->show();
            QCOMPARE(seen, behind);
        }
    }

    void eachRungPaintsItsBarAtRestAndLit_data()
    {
        QTest::addColumn<int>("rung");
        for (int rung = 0; rung < 15; ++rung)
            QTest::newRow(qPrintable(QStringLiteral("lblLevel(%1)").arg(rung))) << rung;
    }

    void eachRungPaintsItsBarAtRestAndLit()
    {
        QFETCH(int, rung);
        QWidget* client = Form().centralWidget();
        QLabel* label = Control(QStringLiteral("lblLevel_%1").arg(rung));
        // The bar's right end, past every caption, down its rows; its last row lies under the
        // next rung's first, except on the bottom rung.
        const int rows = rung == 14 ? label->height() : label->height() - 1;
        auto colourDown = [&](const QImage& shot) -> QColor {
            const qreal dpr = shot.devicePixelRatio();
            const QColor top = shot.pixelColor(QPoint(label->geometry().right() - 2, label->y()) * dpr);
            for (int y = 0; y < rows; ++y) {
                const QPoint at(label->geometry().right() - 2, label->y() + y);
                if (shot.pixelColor(at * dpr) != top)
                    return QColor(); // not one colour: no bar
            }
            return top;
        };
        // The sweep's clock is in the test's hand: only this test lights and darkens the rung.
        Form().SetLevelBackColour(rung, Colour::Navy);
        QCOMPARE(colourDown(client->grab().toImage()), Rgb(0, 0, 64));
        Form().SetLevelBackColour(rung, Colour::Red);
        QCOMPARE(colourDown(client->grab().toImage()), Rgb(255, 0, 0));
        Form().SetLevelBackColour(rung, Colour::Navy);
        QCOMPARE(colourDown(client->grab().toImage()), Rgb(0, 0, 64));
    }

    void callInNumberHasGroupsOfOneThreeOneThreeAndThreeDigits()
    {
        const QString number = Control("Label5")->text();
        // Eleven digits and four hyphens.
        QCOMPARE(number.size(), 15);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d-\\d{3}-\\d-\\d{3}-\\d{3}$")).match(number).hasMatch(),
                 qPrintable(number));
    }

    void rungsCarryTheirValuesAsHiddenTags()
    {
        // The tag holds the prize as bare digits, without the P and commas of the caption. A label
        // without the property yields an empty string and fails. Index 11 is question 15 - 11 = 4,
        // worth 5000.
        QCOMPARE(Control("lblLevel_0")->property("tag").toString(), QStringLiteral("2000000"));
        QCOMPARE(Control("lblLevel_11")->property("tag").toString(), QStringLiteral("5000"));
        QCOMPARE(Control("lblLevel_14")->property("tag").toString(), QStringLiteral("1000"));
    }

    void laterControlsLieOverEarlierOnes()
    {
        // Qt keeps sibling widgets in stacking order, the last child on top, so a higher position
        // in this list means lying over the others.
        const QObjectList order = Form().centralWidget()->children();
        auto at = [&](const char* name) { return order.indexOf(Control(QString::fromLatin1(name))); };
        // Their rectangles meet on rows 416 to 424, so the order decides which one shows there.
        QVERIFY(at("Label5") > at("Label4"));
        for (int i = 0; i < 14; ++i)
            QVERIFY(at(qPrintable(QStringLiteral("lblLevel_%1").arg(i + 1)))
                    > at(qPrintable(QStringLiteral("lblLevel_%1").arg(i))));
        // Where two rungs overlap, the lower rung's top row covers the upper rung's bottom row.
        QCOMPARE(Control("lblLevel_0")->geometry().bottom(), Control("lblLevel_1")->geometry().top());
    }

    void pictureAndOvalShowThroughTransparentLabels()
    {
        const QImage shot = Form().centralWidget()->grab().toImage();
        // On a dense screen the picture comes from the twice-as-large file, pixel for pixel.
        const qreal dpr = shot.devicePixelRatio();
        // Makes sure that a run with a scale factor really is scaled; otherwise it could pass on
        // the small picture without ever testing the large one.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QImage picture(dpr > 1 ? QStringLiteral(":/assets/background@2x.jpg")
                                     : QStringLiteral(":/assets/background.jpg"));
        // The picture is 450 rows high, one more than the client shows. At a ratio of 2 the file
        // must be 1284 by 900.
        QCOMPARE(picture.size(), QSize(642, 450) * dpr);
        // Both helpers take client coordinates and round alike, so that the two reads hit the same
        // pixel: (490, 58) at a ratio of 2 is (980, 116) in each.
        auto shotAt = [&](int x, int y) { return QColor(shot.pixel(qRound(x * dpr), qRound(y * dpr))); };
        auto pictureAt = [&](int x, int y) { return QColor(picture.pixel(qRound(x * dpr), qRound(y * dpr))); };
        // Inside the oval, left of "P 2,000,000": the oval's light orange.
        QCOMPARE(shotAt(158, 420), Rgb(255, 192, 128));
        // The oval's outline is red at its left end.
        const QColor outline = shotAt(152, 420);
        // A range rather than one exact colour, as the edge of a drawn curve may be blended. The
        // oval's inside, with a green of 192, would still fail.
        QVERIFY2(outline.red() > 200 && outline.green() < 150, qPrintable(outline.name()));
        // A rung paints navy; an empty marker and the banner let the picture through.
        QCOMPARE(shotAt(600, 150), Rgb(0, 0, 64));
        // This point lies within lblCross_0, whereas (10, 10) below is clear of all the labels.
        QCOMPARE(shotAt(490, 58), pictureAt(490, 58));
        QCOMPARE(shotAt(10, 10), pictureAt(10, 10));
    }

    void menusCarryTheirCaptionsAndShortcuts()
    {
        // Captions are read back with their ampersands, which mark the Alt key letters. Object
        // names are case-sensitive, so mnuexit must keep its small e.
        QCOMPARE(Form().findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(Form().findChild<QMenu*>("mnuAbout")->title(), QStringLiteral("&About"));
        auto* exit = Form().findChild<QAction*>("mnuexit");
        auto* ack = Form().findChild<QAction*>("mnuAcknowledgment");
        auto* author = Form().findChild<QAction*>("mnuAuthor");
        QCOMPARE(exit->text(), QStringLiteral("E&xit"));
        QCOMPARE(exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(ack->text(), QStringLiteral("A&cknowledgment"));
        QCOMPARE(ack->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        QCOMPARE(author->text(), QStringLiteral("About the Au&thor"));
        QCOMPARE(author->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    }

    void aBoxHoldsTheSweepWhereItStoodAndItGoesOnOnceTheBoxCloses()
    {
        // Three ticks: the rung of question 3 is lit.
        QCOMPARE(window_->clock.Tick(3), 3);
        test::Look before = window_->player.LookNow();
        bool timerWhileUp = true;
        int ticksWhileUp = -1;
        window_->boxes.Press(Answer::Ok, [&] {
            timerWhileUp = window_->clock.IsRunning();
            ticksWhileUp = window_->clock.Tick(5);
        });
        Form().findChild<QAction*>("mnuAuthor")->trigger();

        QCOMPARE(window_->boxes.Boxes().size(), std::size_t(1));
        const test::PresentedBox& box = window_->boxes.Last();
        QCOMPARE(box.behind, &Form());
        QVERIFY(!timerWhileUp);
        QCOMPARE(ticksWhileUp, 0);
        // Behind the box the window stood as before it, but for its timer.
        before.timerEnabled = false;
        QVERIFY(box.look == before);
        // Closed: the sweep goes on from its fourth tick and ends on the thirtieth.
        QVERIFY(window_->clock.IsRunning());
        QCOMPARE(window_->clock.Tick(100), 27);
        QVERIFY(window_->game.State().blnPlaying);
    }

    // Points are in the label's own coordinates. A choice is 193 by 25, so (0, 0) and (192, 24)
    // are its extreme pixels: the whole rectangle must take the mouse, not just the text.
    void pressAndClickReachTheGameWithTheChoiceIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("where");
        QTest::newRow("A, middle") << 0 << QPoint(96, 12);
        QTest::newRow("B, far corner where no text is") << 1 << QPoint(190, 23);
        QTest::newRow("C, top-left pixel") << 2 << QPoint(0, 0);
        QTest::newRow("D, bottom-right pixel") << 3 << QPoint(192, 24);
    }

    void pressAndClickReachTheGameWithTheChoiceIndex()
    {
        QFETCH(int, index);
        QFETCH(QPoint, where);
        auto* choice = Control<GroupLabel>(QStringLiteral("lblChoices_%1").arg(index));
        QSignalSpy pressed(choice, &GroupLabel::Pressed);
        QSignalSpy clicked(choice, &GroupLabel::Clicked);
        // During the sweep the game ignores them, but the events still arrive with the index.
        QTest::mousePress(choice, Qt::LeftButton, {}, where);
        QTest::mouseRelease(choice, Qt::LeftButton, {}, where);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), index);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), index);
        QCOMPARE(choice->palette().color(QPalette::WindowText), Rgb(255, 128, 0)); // nothing happens while sweeping

        // Once the question is up, the press lands in the game: that choice turns yellow.
        window_->FinishSweep();
        QTest::mousePress(choice, Qt::RightButton, {}, where);
        QCOMPARE(window_->game.State().intChoice, index);
        QCOMPARE(choice->palette().color(QPalette::WindowText), Rgb(255, 255, 0));
    }

    void clickOnAnEmptyMarkerReachesTheGameWithItsIndex()
    {
        for (int i = 0; i < 3; ++i) {
            auto* marker = Control<GroupLabel>(QStringLiteral("lblCross_%1").arg(i));
            QVERIFY(marker->text().isEmpty());
            QSignalSpy clicked(marker, &GroupLabel::Clicked);
            // The marker is 41 by 33, so (3, 30) is near its bottom-left corner. An empty,
            // transparent label must still take the mouse there.
            QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(3, 30));
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(clicked.at(0).at(0).toInt(), i);
        }
    }

    void pressReleasedOutsideTheLabelIsNoClick()
    {
        window_->FinishSweep();
        auto* choice = Control<GroupLabel>("lblChoices_2");
        QSignalSpy clicked(choice, &GroupLabel::Clicked);
        QTest::mousePress(choice, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(choice, Qt::LeftButton, {}, QPoint(10, 40));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(window_->game.State().intChoice, 2);
        QCOMPARE(choice->palette().color(QPalette::WindowText), Rgb(255, 255, 0)); // it stays yellow
    }

    void labelsShowMarkupAndRunsOfSpacesLiterally()
    {
        // A QLabel left to detect the format would take this for rich text, show a bold x and
        // collapse the spaces.
        Form().SetQuestionText("<b>x</b>   <img src=y>");
        auto* question = Control("lblQuestion");
        QCOMPARE(question->text(), QStringLiteral("<b>x</b>   <img src=y>"));
        QCOMPARE(question->textFormat(), Qt::PlainText);
        Form().SetQuestionText("one\rtwo");
        QCOMPARE(question->text(), QStringLiteral("one\ntwo")); // the game's line break shows as a line break
        // The label shows a converted line break, so ChoiceText() must undo or bypass that
        // conversion; handing back the displayed text would give "\n" here.
        Form().SetChoiceText(0, "A. X\rY");
        QCOMPARE(Form().ChoiceText(0), std::string("A. X\rY")); // the game gets its own text back
    }

    void screenReaderHearsEveryLabelsTextAndEachMarkersLifeline()
    {
        // Installed before the first query below, because Qt keeps the interface it first makes
        // for an object and would not ask a later factory.
        InstallAccessibleFactory();
        // Qt owns the interface it returns, so it is not deleted here.
        auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        auto description
            = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
        QCOMPARE(name(Control("lblTotalWin")), QStringLiteral("0"));
        QCOMPARE(name(Control("lblLevel_1")), QStringLiteral("14   P1 MILLION  "));
        QCOMPARE(name(Control("lblChoices_0")), QStringLiteral("A."));
        Form().SetChoiceText(0, "A. SQUARE");
        QCOMPARE(name(Control("lblChoices_0")), QStringLiteral("A. SQUARE"));

        // In the order of the marker indexes. An empty marker has no text to read out, so its name
        // is the lifeline and its description tells whether that is spent.
        const QString lifelines[3] = {"Fifty-fifty", "Phone a friend", "Ask the audience"};
        for (int i = 0; i < 3; ++i) {
            QWidget* marker = Control(QStringLiteral("lblCross_%1").arg(i));
            QCOMPARE(name(marker), lifelines[i]);
            QCOMPARE(description(marker), QStringLiteral("Available"));
        }
        // The description follows the marker's text in both directions, so it cannot be something
        // that is set once and kept.
        Form().SetCrossText(1, "X");
        QCOMPARE(description(Control("lblCross_1")), QStringLiteral("Used"));
        Form().SetCrossText(1, "");
        QCOMPARE(description(Control("lblCross_1")), QStringLiteral("Available"));
    }

    void screenReaderPressReturnsAtOnceThenPlaysAChoiceLikeTheMouse()
    {
        InstallAccessibleFactory();
        auto* choice = Control<GroupLabel>("lblChoices_1");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(choice);
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QSignalSpy pressed(choice, &GroupLabel::Pressed);
        QSignalSpy clicked(choice, &GroupLabel::Clicked);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pressed.count(), 0); // nothing has run while the screen reader waits
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, test::Bound());
        QCOMPARE(pressed.count(), 1);

        // Hidden between the call and the deferred press: nothing happens.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        choice->hide();
        QVERIFY(test::LetQueuedCallsRun()); // the deferred press has had its turn
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(test::LetQueuedCallsRun());
        QCOMPARE(clicked.count(), 1); // a hidden choice cannot be pressed
    }
};

// Runs initMain(), creates the QApplication and then calls the private slots in the order of their
// declaration. The moc file is included last because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
