// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-assetcompare [--bound] <painted-dir> <assets-dir>
//
// Judges the committed pictures against what yamanero-assetgen has just painted into
// <painted-dir>. The pictures are painted on x86-64, and there every file must be byte for byte
// what the generator writes. Elsewhere Qt's rasteriser rounds a radial gradient's colour index
// its own way (single precision vector code on x86 and ARM, the ARM one with fused
// multiply-adds, double precision elsewhere), which we cannot rebuild: a few pixels of a wash or a
// bead come out one step of 255 apart, and the JPEG encoder spreads each such step over its
// 8 x 8 block. There a picture must match within a bound that only that rounding fits: each
// colour within a few steps, and only scattered pixels off at all. A colour changed or a line
// moved by one pixel breaks it everywhere. The SVG is text and is always compared byte for byte.
// --bound judges by the bound on x86-64 too, so that a test can show what the bound lets through.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

/// The architecture the committed pictures are painted on (QSysInfo's name for it).
constexpr const char* kPaintedOn = "x86_64";

/// How far a picture painted elsewhere may be from the committed one.
struct Bound {
    int most; ///< the largest difference of a colour channel, in steps of 255
    double percentOff; ///< how many of the pixels may differ at all
};

/// A lossless icon keeps the rasteriser's single step; a JPEG spreads it over a block.
Bound BoundFor(const QString& name)
{
    return name.endsWith(QLatin1String(".png")) ? Bound{1, 6.0} : Bound{12, 1.0};
}

struct Difference {
    long long pixels = 0;
    long long pixelsOff = 0;
    int most = 0;
};

Difference Compare(QImage a, QImage b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.most = 255;
        return d;
    }
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    d.pixels = static_cast<long long>(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int off = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                      std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            d.most = std::max(d.most, off);
            d.pixelsOff += off > 0 ? 1 : 0;
        }
    }
    return d;
}

bool Within(const Difference& d, const Bound& bound)
{
    return d.pixels > 0 && d.most <= bound.most && 100.0 * d.pixelsOff <= bound.percentOff * d.pixels;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool byBound = args.size() == 4 && args[1] == QLatin1String("--bound");
    if (args.size() != (byBound ? 4 : 3)) {
        std::fprintf(stderr, "usage: yamanero-assetcompare [--bound] <painted-dir> <assets-dir>\n");
        return 2;
    }
    const QDir painted(args[args.size() - 2]);
    const QDir assets(args[args.size() - 1]);
    const bool exact = !byBound && QSysInfo::buildCpuArchitecture() == QLatin1String(kPaintedOn);

    int count = 0;
    bool ok = true;
    QDirIterator files(painted.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = painted.relativeFilePath(files.next());
        ++count;
        const QByteArray fresh = contents(painted.filePath(name));
        const QByteArray committed = contents(assets.filePath(name));
        if (!committed.isEmpty() && fresh == committed)
            continue;
        const QImage freshPicture = QImage::fromData(fresh);
        const QImage committedPicture = QImage::fromData(committed);
        const bool picture = name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpg"));
        if (exact || !picture || freshPicture.isNull() || committedPicture.isNull()) {
            std::printf("assets/%s is not what tools/assetgen paints; regenerate and commit it\n", qPrintable(name));
            ok = false;
            continue;
        }
        const Bound bound = BoundFor(name);
        const Difference difference = Compare(freshPicture, committedPicture);
        const bool within = Within(difference, bound);
        std::printf("assets/%s: painted on %s, not byte for byte: %lld of %lld pixels off, by %d at most "
                    "(bound: %d, %g%% of the pixels): %s\n",
                    qPrintable(name), qPrintable(QSysInfo::buildCpuArchitecture()), difference.pixelsOff,
                    difference.pixels, difference.most, bound.most, bound.percentOff,
                    within ? "the rasteriser's rounding" : "a different picture; regenerate and commit it");
        ok = ok && within;
    }
    if (count < 10) {
        std::printf("the generator painted only %d files\n", count);
        return 1;
    }
    if (ok)
        std::printf("all %d pictures match their generator\n", count);
    return ok ? 0 : 1;
}
