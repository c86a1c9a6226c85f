// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-assetcompare [--bound] <painted-dir> <assets-dir>
//
// Judges the committed pictures against what yamanero-assetgen has just painted into
// <painted-dir>. The pictures are painted on x86-64, and there every file must be byte for byte
// what the generator writes. Elsewhere Qt's rasteriser takes other code paths (single precision
// vector code on x86-64 and ARM, the ARM one with fused multiply-adds, plain double precision code
// elsewhere), which we cannot rebuild: the edges of lettering, beads and rules come out a few steps
// of 255 apart, the JPEG encoder spreads each such step over its 8 x 8 block, and since Qt 6.8 the
// plain code paints one pixel black at the centre of a lifeline emblem's radial gradient. There a
// picture must match in what its design is made of, which that rounding keeps and a change of design
// breaks:
//   - its shape: no 3 x 3 patch of pixels darker or lighter by more than an eighth of full scale,
//     on average, than in the committed picture (a line or an edge moved by one pixel moves a
//     patch along its whole length by half its contrast or more; a lone pixel off barely moves one);
//   - its colours: no 32 x 32 region, nor the picture's opaque pixels as a whole, a step or more
//     off on average in any channel (rounding goes both ways and averages out; a colour changed by
//     even two steps does not).
// Pixels are compared premultiplied, so that a step of coverage at a soft edge counts as one step,
// whatever the colour of a nearly transparent pixel. The SVG is text and is always compared byte
// for byte. --bound judges by the bound on x86-64 too, so that a test can show what it lets through.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

/// The architecture the committed pictures are painted on (QSysInfo's name for it).
constexpr const char* kPaintedOn = "x86_64";

/// How far a 3 x 3 patch may move on average, in steps of 255: an eighth of full scale.
constexpr double kMostPatchShift = 32.0;
/// How far a region's or the opaque pixels' average colour may move, in steps of 255.
constexpr double kMostColourShift = 1.0;
/// The side of the regions whose average colour is held.
constexpr int kRegion = 32;

constexpr int kChannels = 4;

int channel(QRgb pixel, int c)
{
    switch (c) {
    case 0:
        return qRed(pixel);
    case 1:
        return qGreen(pixel);
    case 2:
        return qBlue(pixel);
    default:
        return qAlpha(pixel);
    }
}

/// Sums of one channel's differences over every rectangle, from a summed-area table.
class Sums {
public:
    Sums(int width, int height)
        : width_(width)
        , table_(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1), 0)
    {
    }
    long long& at(int x, int y) { return table_[index(x, y)]; }
    /// The sum over [x0, x1) x [y0, y1).
    long long over(int x0, int y0, int x1, int y1) const
    {
        return table_[index(x1, y1)] - table_[index(x0, y1)] - table_[index(x1, y0)] + table_[index(x0, y0)];
    }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_ + 1) + static_cast<std::size_t>(x);
    }
    int width_;
    std::vector<long long> table_;
};

struct Difference {
    bool sameSize = false;
    long long pixels = 0;
    long long pixelsOff = 0;
    double patchShift = 0; ///< the most a 3 x 3 patch moved on average
    double colourShift = 0; ///< the most a region's or the opaque pixels' average colour moved
};

Difference Compare(QImage fresh, QImage committed)
{
    Difference d;
    if (fresh.size() != committed.size() || fresh.isNull())
        return d;
    d.sameSize = true;
    fresh = fresh.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    committed = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = fresh.width();
    const int h = fresh.height();
    d.pixels = static_cast<long long>(w) * h;

    std::vector<Sums> sums(kChannels, Sums(w, h));
    std::array<long long, kChannels> opaqueSum{};
    long long opaque = 0;
    for (int y = 0; y < h; ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        std::array<long long, kChannels> row{};
        for (int x = 0; x < w; ++x) {
            const bool both = qAlpha(p[x]) == 255 && qAlpha(q[x]) == 255;
            opaque += both ? 1 : 0;
            bool off = false;
            for (int c = 0; c < kChannels; ++c) {
                const int step = channel(p[x], c) - channel(q[x], c);
                off = off || step != 0;
                row[static_cast<std::size_t>(c)] += step;
                if (both)
                    opaqueSum[static_cast<std::size_t>(c)] += step;
                Sums& s = sums[static_cast<std::size_t>(c)];
                s.at(x + 1, y + 1) = s.at(x + 1, y) + row[static_cast<std::size_t>(c)];
            }
            d.pixelsOff += off ? 1 : 0;
        }
    }

    const auto mean = [&](const Sums& s, int x0, int y0, int x1, int y1) {
        return std::abs(static_cast<double>(s.over(x0, y0, x1, y1))) / (static_cast<double>(x1 - x0) * (y1 - y0));
    };
    for (const Sums& s : sums) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                d.patchShift = std::max(d.patchShift, mean(s, std::max(x - 1, 0), std::max(y - 1, 0),
                                                           std::min(x + 2, w), std::min(y + 2, h)));
            }
        }
        for (int y = 0; y + kRegion <= h; y += kRegion / 2) {
            for (int x = 0; x + kRegion <= w; x += kRegion / 2)
                d.colourShift = std::max(d.colourShift, mean(s, x, y, x + kRegion, y + kRegion));
        }
    }
    if (opaque > 0) {
        for (int c = 0; c < 3; ++c) {
            d.colourShift = std::max(d.colourShift,
                                     std::abs(static_cast<double>(opaqueSum[static_cast<std::size_t>(c)])) / opaque);
        }
    }
    return d;
}

bool Within(const Difference& d)
{
    return d.sameSize && d.patchShift <= kMostPatchShift && d.colourShift < kMostColourShift;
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
        const Difference difference = Compare(freshPicture, committedPicture);
        const bool within = Within(difference);
        if (!difference.sameSize) {
            std::printf("assets/%s: painted on %s at another size: a different picture; regenerate and commit it\n",
                        qPrintable(name), qPrintable(QSysInfo::buildCpuArchitecture()));
        } else {
            std::printf("assets/%s: painted on %s, not byte for byte: %lld of %lld pixels off; a 3 x 3 patch "
                        "moved by %.1f steps at most (bound %g), an average colour by %.2f (bound: under %g): %s\n",
                        qPrintable(name), qPrintable(QSysInfo::buildCpuArchitecture()), difference.pixelsOff,
                        difference.pixels, difference.patchShift, kMostPatchShift, difference.colourShift,
                        kMostColourShift,
                        within ? "the rasteriser's rounding" : "a different picture; regenerate and commit it");
        }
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
