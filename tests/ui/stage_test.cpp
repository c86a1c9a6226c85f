// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted set on a desktop of two screens, one twice as dense as the other: the picture is
// the one made for the screen the window is on, and it changes when the window moves; the oval is
// outlined in one smoothed pixel of red at either density, with the large picture or without it.
// Runs on an offscreen desktop of a screen "normal" and a screen "dense" (see CMakeLists.txt).

#include "offscreen.h"
#include "stage.h"
#include "timebounds.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QTest>

#include <array>
#include <cstdlib>
#include <optional>

using namespace yamanero;

namespace {

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s: run with the two-screen offscreen configuration", qPrintable(name));
}

/// How many pixels of the banner (above the oval, away from it) differ from the picture's own,
/// the picture's each pixel shown as enlarge x enlarge of the shot's.
int BannerPixelsDifferingFrom(const QImage& shot, const QImage& picture, int enlarge = 1)
{
    const QRect banner(0, 0, 600 * int(shot.devicePixelRatio()), 50 * int(shot.devicePixelRatio()));
    int differing = 0;
    for (int y = banner.top(); y <= banner.bottom(); ++y)
        for (int x = banner.left(); x <= banner.right(); ++x)
            differing += shot.pixel(x, y) != picture.pixel(x / enlarge, y / enlarge);
    return differing;
}

/// Within 48 steps of 255 of each other, channel by channel: smoothing blends a little of its
/// neighbours into an edge's pixel.
bool Near(QRgb a, QRgb b)
{
    constexpr int kSteps = 48;
    return std::abs(qRed(a) - qRed(b)) <= kSteps && std::abs(qGreen(a) - qGreen(b)) <= kSteps
        && std::abs(qBlue(a) - qBlue(b)) <= kSteps;
}

QString Named(QRgb colour)
{
    return QColor(colour).name();
}

} // namespace

// A build whose resources lack the large picture: while it lives, the normal picture is the only
// one there. (Qt's resource functions are declared at the global scope.)
struct WithoutTheLargePicture {
    WithoutTheLargePicture()
    {
        Q_CLEANUP_RESOURCE(yamanero_assets);
        QPixmapCache::clear();
    }
    ~WithoutTheLargePicture()
    {
        Q_INIT_RESOURCE(yamanero_assets);
        QPixmapCache::clear();
    }
    Q_DISABLE_COPY_MOVE(WithoutTheLargePicture)
};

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

    void theOvalIsOutlinedInOneSmoothPixelOfRed_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("largePicture");
        QTest::newRow("normal screen") << "normal" << true;
        QTest::newRow("dense screen") << "dense" << true;
        // Without its large picture a dense screen shows the normal one enlarged, the oval sharp.
        QTest::newRow("dense screen, no large picture") << "dense" << false;
    }

    void theOvalIsOutlinedInOneSmoothPixelOfRed()
    {
        QFETCH(QString, screen);
        QFETCH(bool, largePicture);
        std::optional<WithoutTheLargePicture> without;
        if (!largePicture)
            without.emplace();
        Stage stage(nullptr);
        stage.setFixedSize(642, 449);
        const QPoint place = ScreenNamed(screen)->geometry().topLeft() + QPoint(20, 20);
        stage.move(place);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage, test::Bound()));
        QTRY_COMPARE_WITH_TIMEOUT(stage.geometry(), QRect(place, QSize(642, 449)), test::Bound());
        const QImage shot = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int scale = int(shot.devicePixelRatio());
        QCOMPARE(scale, screen == QLatin1String("dense") ? 2 : 1);
        const QImage picture = QImage(scale == 2 && largePicture ? QStringLiteral(":/assets/background@2x.jpg")
                                                                 : QStringLiteral(":/assets/background.jpg"))
                                   .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        const int enlarge = scale == 2 && !largePicture ? 2 : 1;
        QCOMPARE(BannerPixelsDifferingFrom(shot, picture, enlarge), 0);
        const auto pictureAt = [&](int x, int y) { return picture.pixel(x / enlarge, y / enlarge); };

        // Across the oval at its middle row and its middle column, in the shot's own pixels: the
        // picture up to the outline, one pixel of red (as many of the shot's as a pixel has), then
        // the light orange fill.
        const QRect oval = Stage::OvalRect();
        const QRgb red = qRgb(255, 0, 0);
        const QRgb fill = qRgb(255, 192, 128);
        struct Crossing {
            QPoint outside; ///< the picture's pixel next to the outline
            QPoint step; ///< one pixel inwards
        };
        const int middleRow = (oval.top() + oval.height() / 2) * scale;
        const int middleColumn = (oval.left() + oval.width() / 2) * scale;
        const std::array<Crossing, 4> crossings = {{
            {{oval.left() * scale - 1, middleRow}, {1, 0}},
            {{(oval.right() + 1) * scale, middleRow}, {-1, 0}},
            {{middleColumn, oval.top() * scale - 1}, {0, 1}},
            {{middleColumn, (oval.bottom() + 1) * scale}, {0, -1}},
        }};
        for (const Crossing& crossing : crossings) {
            QPoint at = crossing.outside;
            const QString where = QStringLiteral("at %1,%2").arg(at.x()).arg(at.y());
            QVERIFY2(shot.pixel(at) == pictureAt(at.x(), at.y()),
                     qPrintable(where + QStringLiteral(": ") + Named(shot.pixel(at))));
            for (int i = 0; i < scale; ++i) {
                at += crossing.step;
                QVERIFY2(Near(shot.pixel(at), red),
                         qPrintable(where + QStringLiteral(" red: ") + Named(shot.pixel(at))));
            }
            at += crossing.step;
            QVERIFY2(Near(shot.pixel(at), fill), qPrintable(where + QStringLiteral(" fill: ") + Named(shot.pixel(at))));
        }
        // Smoothed: along its curves the outline blends into the fill and into the picture, in
        // more pixels than the oval is wide (drawn unsmoothed, in none).
        int blended = 0;
        const QRect box(oval.topLeft() * scale, oval.size() * scale);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                blended += pixel != red && pixel != fill && pixel != pictureAt(x, y);
            }
        QVERIFY2(blended > oval.width() * scale, qPrintable(QString::number(blended)));

        // The set made ready before the first paint is the very picture the stage paints itself.
        const QImage set = Stage::PaintSet(scale).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(set.devicePixelRatio(), shot.devicePixelRatio());
        QCOMPARE(set.copy(shot.rect()), shot);
    }
};

QTEST_MAIN(StageTest)
#include "stage_test.moc"
