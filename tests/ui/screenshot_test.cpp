// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's picture: the screenshot program runs, writes a picture of the whole window and
// shows the moment it was scripted for. ctest runs the program first (the test screenshot_painted)
// and this test reads the picture it wrote. Fonts differ from machine to machine, so only the size
// and the painted ladder are compared, never the picture byte for byte.

#include "application.h"
#include "colour.h"
#include "form1.h"
#include "gamewindow.h"
#include "offscreen.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTest>

using namespace yamanero;

namespace {

QColor ToQColor(Colour colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace

Q_DECLARE_METATYPE(Colour)

class ScreenshotTest : public QObject {
    Q_OBJECT

private:
    QImage picture_;
    std::string nickname_ = "Juan";
    std::unique_ptr<test::PlannedWindow> window_;

    Form1& Form() { return window_->form; }

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase()
    {
        const QString out = QStringLiteral(YAMANERO_SCREENSHOT_PICTURE);
        QVERIFY2(QFileInfo::exists(out),
                 qPrintable(
                     out + QStringLiteral(" is missing: ctest -R screenshot_test runs the screenshot program first")));
        QVERIFY(picture_.load(out, "PNG"));

        // A window of our own, only to know where its controls are, set up as the program set up
        // the one it pictured (the menus' face among it).
        SetUpApplication(*qApp);
        window_ = std::make_unique<test::PlannedWindow>(nickname_);
    }

    void ThePictureIsTheWholeWindowMenuBarIncluded()
    {
        QCOMPARE(picture_.size(), Form().size());
        QVERIFY(Form().menuWidget() && Form().menuWidget()->height() > 0);
    }

    void TheLadderShowsFourQuestionsWon_data()
    {
        QTest::addColumn<int>("rung");
        QTest::addColumn<Colour>("colour");
        // The fifth question is in play: its rung is lit, the rungs won and the rungs above dark.
        QTest::newRow("P10,000, in play") << 10 << Colour::Red;
        QTest::newRow("P5,000, won last") << 11 << Colour::Navy;
        QTest::newRow("P1,000, won first") << 14 << Colour::Navy;
        QTest::newRow("P20,000, still to come") << 9 << Colour::Navy;
    }
    void TheLadderShowsFourQuestionsWon()
    {
        QFETCH(int, rung);
        QFETCH(Colour, colour);
        auto* label = Form().findChild<QLabel*>(QStringLiteral("lblLevel_%1").arg(rung));
        QVERIFY(label);
        // The right end of the rung, past its caption: only the rung's own colour is there.
        const QPoint at = label->mapTo(&Form(), QPoint(label->width() - 3, label->height() / 2));
        QCOMPARE(picture_.pixelColor(at), ToQColor(colour));
    }
};

QTEST_MAIN(ScreenshotTest)
#include "screenshot_test.moc"
