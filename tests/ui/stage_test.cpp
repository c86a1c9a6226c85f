// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted set on a desktop of two screens, one twice as dense as the other: the picture is
// the one made for the screen the window is on, and it changes when the window moves.
// Runs on an offscreen desktop of a screen "normal" and a screen "dense" (see CMakeLists.txt).

#include "offscreen.h"
#include "stage.h"
#include "timebounds.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace yamanero;

namespace {

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s: run with the two-screen offscreen configuration", qPrintable(name));
}

/// How many pixels of the banner (above the oval, away from it) differ from the picture's own.
int BannerPixelsDifferingFrom(const QImage& shot, const QImage& picture)
{
    const QRect banner(0, 0, 600 * int(shot.devicePixelRatio()), 50 * int(shot.devicePixelRatio()));
    int differing = 0;
    for (int y = banner.top(); y <= banner.bottom(); ++y)
        for (int x = banner.left(); x <= banner.right(); ++x)
            differing += shot.pixel(x, y) != picture.pixel(x, y);
    return differing;
}

} // namespace

class StageTest : public QObject {
    Q_OBJECT

public:
    /// Before Qt starts: the offscreen platform when none is set.
    static void initMain() { test::UseOffscreenUnlessSet(); }

private slots:
    void pictureFollowsTheDensityOfTheScreen_data()
    {
        QTest::addColumn<QStringList>("screens");
        // The last screen of each row is where the window is when it is looked at.
        QTest::newRow("opened on the normal screen") << QStringList{"normal"};
        QTest::newRow("opened on the dense screen") << QStringList{"dense"};
        QTest::newRow("moved to the dense screen") << QStringList{"normal", "dense"};
        QTest::newRow("moved back to the normal screen") << QStringList{"dense", "normal"};
        QTest::newRow("moved there and back again") << QStringList{"normal", "dense", "normal", "dense"};
    }

    void pictureFollowsTheDensityOfTheScreen()
    {
        QFETCH(QStringList, screens);
        Stage stage(nullptr);
        stage.setFixedSize(642, 449);
        stage.move(ScreenNamed(screens.first())->geometry().topLeft() + QPoint(20, 20));
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage, test::Bound()));
        for (const QString& name : screens) {
            QScreen* screen = ScreenNamed(name);
            const QPoint place = screen->geometry().topLeft() + QPoint(20, 20);
            stage.move(place);
            QTRY_COMPARE_WITH_TIMEOUT(stage.screen(), screen, test::Bound());
            // Newer Qt first reads the window's old size in device pixels at the new density (a
            // 2x screen makes it half as large) and restores the fixed size an event later.
            QTRY_COMPARE_WITH_TIMEOUT(stage.geometry(), QRect(place, QSize(642, 449)), test::Bound());
            stage.repaint();
        }

        const QImage shot = stage.grab().toImage();
        const bool dense = screens.last() == QLatin1String("dense");
        QCOMPARE(shot.devicePixelRatio(), dense ? 2.0 : 1.0);
        const QImage picture(dense ? QStringLiteral(":/assets/background@2x.jpg")
                                   : QStringLiteral(":/assets/background.jpg"));
        // Pixel for pixel: the other picture, scaled, would differ nearly everywhere.
        QCOMPARE(BannerPixelsDifferingFrom(shot, picture.convertToFormat(shot.format())), 0);
    }
};

QTEST_MAIN(StageTest)
#include "stage_test.moc"
