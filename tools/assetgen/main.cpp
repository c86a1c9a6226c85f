// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-assetgen <output-dir>
//
// Paints the game's pictures from code and writes them below <output-dir>:
//   background.jpg (642 x 450), background@2x.jpg (1284 x 900),
//   icons/yamanero-{16,24,32,48,64,128,256}.png, icons/yamanero.svg.
// Runs without a display: QT_QPA_PLATFORM=offscreen yamanero-assetgen assets
// The output depends only on this code: the lettering comes from the outlines in lettering.cpp,
// not from the fonts a system has.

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

// The painting code works in 642 x 450 units at either scale and the painter maps them to pixels.
// At scale 2 the picture is therefore painted afresh at 1284 x 900, not enlarged from the small
// one.
QImage renderBackground(int scale)
{
    QImage img(kBackgroundWidth * scale, kBackgroundHeight * scale, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels; filling it gives whatever the painting leaves
    // uncovered the same colour on every run.
    img.fill(Qt::black);
    QPainter p(&img);
    p.scale(scale, scale);
    paintBackground(p);
    p.end();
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

    // Read after the application object is built, when Qt has already taken out its own options,
    // such as -platform.
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr,
                     "usage: yamanero-assetgen <output-dir>\n"
                     "  (run with QT_QPA_PLATFORM=offscreen when there is no display)\n");
        return 2;
    }

    const QDir out(args[1]);
    // Creates missing parents too, so this makes the output directory itself as well, and it
    // succeeds if both exist. It must come before the writers, which create no directories.
    if (!out.mkpath(QStringLiteral("icons"))) {
        fail(QStringLiteral("cannot create %1").arg(out.filePath(QStringLiteral("icons"))));
        return 1;
    }

    writeJpeg(out.filePath(QStringLiteral("background.jpg")), renderBackground(1));
    writeJpeg(out.filePath(QStringLiteral("background@2x.jpg")), renderBackground(2));

    constexpr std::array<int, 7> kSizes{16, 24, 32, 48, 64, 128, 256};
    for (const int size : kSizes) {
        writePng(out.filePath(QStringLiteral("icons/yamanero-%1.png").arg(size)), renderIcon(size));
    }
    writeText(out.filePath(QStringLiteral("icons/yamanero.svg")), iconSvg());

    return g_ok ? 0 : 1;
}
