// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cstdio>

namespace assetgen {

namespace {

QString g_sans = QStringLiteral("Liberation Sans");
QString g_serif = QStringLiteral("Liberation Serif");

QString addFontFile(const QString& fileName)
{
    static const char* const dirs[] = {
        "/usr/share/fonts/truetype/liberation",
        "/usr/share/fonts/truetype/liberation2",
        "/usr/share/fonts/liberation",
        "/usr/local/share/fonts",
    };
    for (const char* dir : dirs) {
        const QString path = QDir(QString::fromLatin1(dir)).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    return {};
}

} // namespace

void loadFonts()
{
    const QString sans = addFontFile(QStringLiteral("LiberationSans-Bold.ttf"));
    const QString serif = addFontFile(QStringLiteral("LiberationSerif-Bold.ttf"));
    if (!sans.isEmpty())
        g_sans = sans;
    else
        std::fprintf(stderr, "assetgen: LiberationSans-Bold.ttf not found, using the system sans face\n");
    if (!serif.isEmpty())
        g_serif = serif;
    else
        std::fprintf(stderr, "assetgen: LiberationSerif-Bold.ttf not found, using the system serif face\n");
}

QString sansFamily()
{
    return g_sans;
}
QString serifFamily()
{
    return g_serif;
}

QPainterPath centredTextPath(const QString& family, qreal pixelSize, const QString& text, QPointF anchor)
{
    constexpr int kMasterSize = 1000;
    QFont f(family);
    f.setBold(true);
    f.setPixelSize(kMasterSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);

    QPainterPath master;
    master.addText(0, 0, f, text);
    const qreal k = pixelSize / kMasterSize;
    QPainterPath path = QTransform::fromScale(k, k).map(master);
    const QRectF box = path.boundingRect();
    // Centre on the ink horizontally; keep the baseline where asked.
    path.translate(anchor.x() - (box.left() + box.width() / 2.0), anchor.y());
    return path;
}

void glowStroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal coreWidth, int layers, qreal spread)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = layers; i >= 1; --i) {
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * 0.16 * (layers - i + 1) / layers);
        p.setPen(QPen(c, coreWidth + spread * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(colour, coreWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

} // namespace assetgen
