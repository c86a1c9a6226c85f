// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-assetgen [--vary colour|line|rounding] <output-dir>
//
// Paints the game's pictures from code and writes them below <output-dir>:
//   background.jpg (642 x 450), background@2x.jpg (1284 x 900),
//   icons/yamanero-{16,24,32,48,64,128,256}.png, icons/yamanero.svg.
// Runs without a display: QT_QPA_PLATFORM=offscreen yamanero-assetgen assets
// The output depends only on this code: the lettering comes from the outlines in lettering.cpp,
// not from the fonts a system has.
// --vary paints them with a small change of design, for the tests that show the check of the
// committed pictures catching one: the banner (or the whole icon) two steps bluer, or the band of
// the banner's gold rule (the whole icon) one pixel lower (right); or with what other architectures'
// rasterisers make of them, which the check must let through: the pixel that Qt 6.8's plain code
// paints black at the centre of the first lifeline emblem's gradient, and every other pixel of the
// icons' soft edges a step more opaque.

#include "background.h"
#include "icon.h"
#include "painthelpers.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using namespace assetgen;

// Cleared by fail() and never set back, so one file that cannot be written does not stop the rest,
// yet main still ends with status 1.
bool g_ok = true;

void report(const QString& path, const QImage& img)
{
    std::printf("wrote %s (%d x %d)\n", qPrintable(QDir::toNativeSeparators(path)), img.width(), img.height());
}

void fail(const QString& what)
{
    std::fprintf(stderr, "yamanero-assetgen: %s\n", qPrintable(what));
    g_ok = false;
}

enum class Variation { None, Colour, Line, Rounding };
Variation g_variation = Variation::None;

// Two steps more blue in rows [top, bottom) (a colour changed), or those rows one pixel lower
// (a line moved), on a picture of 32-bit pixels.
void vary(QImage& img, int top, int bottom, int pixel)
{
    if (g_variation == Variation::Colour) {
        for (int y = top; y < bottom; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(line[x]) == 255)
                    line[x] = qRgb(qRed(line[x]), qGreen(line[x]), std::min(qBlue(line[x]) + 2, 255));
            }
        }
    } else if (g_variation == Variation::Line) {
        const QImage band = img.copy(0, top, img.width(), bottom - top);
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, top + pixel, band);
    }
}

// Every other pixel of a picture's soft edges one step more opaque, as another rasteriser's
// coverage may come out.
void roundSoftEdges(QImage& img)
{
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = (y % 2); x < img.width(); x += 2) {
            const QRgb p = line[x];
            if (qAlpha(p) > 0 && qAlpha(p) < 255)
                line[x] = qRgba(std::min(qRed(p) + 1, 255), std::min(qGreen(p) + 1, 255), std::min(qBlue(p) + 1, 255),
                                qAlpha(p) + 1);
        }
    }
    img = img.convertToFormat(QImage::Format_ARGB32);
}

QImage renderBackground(int scale)
{
    QImage img(kBackgroundWidth * scale, kBackgroundHeight * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.scale(scale, scale);
    paintBackground(p);
    p.end();
    // The banner, rows 0..48, or the gold rule along its bottom (y 48.5 and its glow).
    if (g_variation == Variation::Rounding) {
        if (scale == 1)
            img.setPixel(504, 67, qRgb(0, 0, 85));
    } else if (g_variation == Variation::Colour)
        vary(img, 0, 48 * scale, scale);
    else
        vary(img, 44 * scale, 53 * scale, scale);
    return img;
}

void writeJpeg(const QString& path, const QImage& img)
{
    QImageWriter w(path, "jpeg");
    w.setQuality(90);
    w.setOptimizedWrite(false);
    w.setProgressiveScanWrite(false); // plain baseline JPEG
    // JPEG holds no alpha. An image that is already RGB32, as renderBackground() makes it, passes
    // through the conversion unchanged.
    if (!w.write(img.convertToFormat(QImage::Format_RGB32)))
        fail(QStringLiteral("cannot write %1: %2").arg(path, w.errorString()));
    else
        report(path, img);
}

void writePng(const QString& path, const QImage& img)
{
    QImageWriter w(path, "png");
    if (!w.write(img))
        fail(QStringLiteral("cannot write %1: %2").arg(path, w.errorString()));
    else
        report(path, img);
}

void writeText(const QString& path, const QString& text)
{
    // The text goes to a temporary file that replaces the target only in commit(), so a failed
    // open or write leaves an older file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return;
    }
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--vary")) {
        if (args[2] == QLatin1String("colour"))
            g_variation = Variation::Colour;
        else if (args[2] == QLatin1String("line"))
            g_variation = Variation::Line;
        else if (args[2] == QLatin1String("rounding"))
            g_variation = Variation::Rounding;
        args.remove(1, 2);
    }
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr,
                     "usage: yamanero-assetgen [--vary colour|line|rounding] <output-dir>\n"
                     "  (run with QT_QPA_PLATFORM=offscreen when there is no display)\n");
        return 2;
    }

    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("icons"))) {
        fail(QStringLiteral("cannot create %1").arg(out.filePath(QStringLiteral("icons"))));
        return 1;
    }

    writeJpeg(out.filePath(QStringLiteral("background.jpg")), renderBackground(1));
    writeJpeg(out.filePath(QStringLiteral("background@2x.jpg")), renderBackground(2));

    constexpr std::array<int, 7> kSizes{16, 24, 32, 48, 64, 128, 256};
    for (const int size : kSizes) {
        QImage icon = renderIcon(size);
        if (g_variation == Variation::Line) {
            // The whole icon one pixel to the right.
            QImage moved(icon.size(), icon.format());
            moved.fill(Qt::transparent);
            QPainter p(&moved);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(1, 0, icon);
            p.end();
            icon = moved;
        } else if (g_variation == Variation::Rounding) {
            roundSoftEdges(icon);
        } else {
            vary(icon, 0, size, 1);
        }
        writePng(out.filePath(QStringLiteral("icons/yamanero-%1.png").arg(size)), icon);
    }
    writeText(out.filePath(QStringLiteral("icons/yamanero.svg")), iconSvg());

    return g_ok ? 0 : 1;
}
