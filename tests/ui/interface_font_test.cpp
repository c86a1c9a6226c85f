// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face of the menus, the nickname dialog and the boxes, under a font configuration that ctest
// chooses: one that holds only the Liberation fonts, where the toolkit's default "Sans Serif" comes
// out as Liberation Mono, and one with Debian's default sans face besides, where it comes out
// proportional. The game must end up proportional on both, keeping a proportional face it found.

#include "application.h"
#include "form1.h"
#include "gamewindow.h"
#include "interfacefont.h"
#include "messagedialog.h"
#include "offscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QTest>

using namespace yamanero;

namespace {

QString Resolved(const QFont& font)
{
    return QFontInfo(font).family();
}

bool FixedPitch(const QFont& font)
{
    return QFontInfo(font).fixedPitch();
}

} // namespace

class InterfaceFontTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void initTestCase()
    {
        // What the desktop gives before the game has had a say, and what ctest promised it is.
        desktopFont_ = QApplication::font();
        const QByteArray expected = qgetenv("YAMANERO_TEST_DESKTOP_FONT");
        if (expected == "fixed")
            QVERIFY2(FixedPitch(desktopFont_), qPrintable(Resolved(desktopFont_)));
        else if (expected == "proportional")
            QVERIFY2(!FixedPitch(desktopFont_), qPrintable(Resolved(desktopFont_)));
        SetUpApplication(*qApp);
    }

    void theApplicationFontIsProportional()
    {
        const QFont font = QApplication::font();
        QVERIFY2(!FixedPitch(font), qPrintable(Resolved(font)));
        QCOMPARE(font.pointSizeF(), desktopFont_.pointSizeF());
        QCOMPARE(font.weight(), desktopFont_.weight());
        if (FixedPitch(desktopFont_))
            QCOMPARE(Resolved(font), QStringLiteral("Liberation Sans"));
        else
            QCOMPARE(Resolved(font), Resolved(desktopFont_));
    }

    // What the player reads: the menu bar, the nickname dialog and a box.
    void everyWidgetThePlayerReadsIsProportional()
    {
        const std::string nickname = "Ana";
        test::PlannedWindow window(nickname);
        Form1& form = window.form;
        QVERIFY2(!FixedPitch(form.menuBar()->font()), qPrintable(Resolved(form.menuBar()->font())));

        QInputDialog nicknameDialog;
        QVERIFY(!FixedPitch(nicknameDialog.font()));

        MessageDialog box(&form, QStringLiteral("Tama!"), Buttons::Ok, Icon::Information, QStringLiteral("Yamanero"));
        const QWidget* text = box.findChild<QWidget*>(QStringLiteral("messageText"));
        QVERIFY(text);
        QVERIFY2(!FixedPitch(text->font()), qPrintable(Resolved(text->font())));
        for (QAbstractButton* button : box.buttons())
            QVERIFY(!FixedPitch(button->font()));
    }

    void aFixedPitchFaceGivesWayAndAProportionalOneStays_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Liberation Mono") << QStringLiteral("Liberation Mono") << true;
        QTest::newRow("Liberation Serif, a player's choice") << QStringLiteral("Liberation Serif") << false;
        QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans") << false;
        QTest::newRow("DejaVu Sans Mono") << QStringLiteral("DejaVu Sans Mono") << true;
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans") << false;
    }

    void aFixedPitchFaceGivesWayAndAProportionalOneStays()
    {
        QFETCH(QString, family);
        QFETCH(bool, replaced);
        if (!QFontDatabase::families().contains(family))
            QSKIP("this font configuration holds no such face");
        QFont desktop(family);
        desktop.setPointSizeF(11.5);
        desktop.setBold(true);
        const QFont chosen = InterfaceFont(desktop);
        QVERIFY(!FixedPitch(chosen));
        QCOMPARE(chosen.pointSizeF(), 11.5);
        QVERIFY(chosen.bold());
        QCOMPARE(Resolved(chosen), replaced ? QStringLiteral("Liberation Sans") : family);
    }

private:
    QFont desktopFont_;
};

QTEST_MAIN(InterfaceFontTest)
#include "interface_font_test.moc"
