// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Looped strands of beads: three rings of beads in a trefoil (two side by
// side at 16 px). Each ring is tipped a little out of the picture plane, and
// drawing every bead far-to-near makes the rings pass over and under each
// other. The same bead list feeds the raster icons and the SVG, so they show
// one drawing.

#include "icon.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

struct BeadColour {
    const char* name;
    QColor base;
};

const std::array<BeadColour, 5> kPalette{{
    {"red", QColor(0xe8, 0x26, 0x2e)},
    {"yellow", QColor(0xff, 0xd0, 0x20)},
    {"green", QColor(0x2e, 0xb8, 0x40)},
    {"blue", QColor(0x28, 0x68, 0xe8)},
    {"orange", QColor(0xff, 0x88, 0x18)},
}};

// Level of detail for one icon size.
struct Detail {
    int loops; // strands: 2 side by side, or 3 in a trefoil
    qreal spread; // distance of each strand's middle from the icon's
    qreal loopRadius; // radius of a strand
    qreal tiltDegrees; // how far a strand is tipped out of the picture
    int beads; // beads per strand; colours cycle through the
               // palette, so never 5n+1 (two reds would meet)
    qreal beadRadius; // grid units
    bool thread; // draw the string between beads
    qreal edgeTone; // brightness of a bead's rim relative to its colour
    qreal farShade; // how much the far side of a strand is dimmed
};

Detail detailFor(int size)
{
    // Small icons: fewer, bigger beads with lighter rims, so the colour
    // survives at a few pixels per bead.
    if (size <= 16)
        return {2, 46, 62, 12, 8, 19, false, 0.60, 0.08};
    if (size <= 24)
        return {3, 52, 57, 30, 9, 16, false, 0.55, 0.10};
    if (size <= 48)
        return {3, 54, 56, 36, 12, 13, true, 0.45, 0.16};
    if (size <= 64)
        return {3, 54, 56, 38, 13, 12.5, true, 0.40, 0.18};
    return {3, 54, 56, 38, 15, 11.5, true, 0.35, 0.20};
}

struct Item {
    enum Kind { Thread, Bead } kind;
    qreal z; // depth: positive is nearer the viewer
    QPointF a; // bead centre, or thread start
    QPointF b; // thread end
    qreal r; // bead radius, or thread width
    int colour; // palette index (beads)
    qreal shade; // 0 = full colour, up to ~0.2 = dimmed (far side)
};

constexpr qreal kPi = std::numbers::pi;
constexpr qreal deg(qreal d)
{
    return d * kPi / 180.0;
}

std::vector<Item> buildItems(int size)
{
    const Detail d = detailFor(size);
    const qreal mid = kIconGrid / 2.0;
    // Each strand is a ring of beads tipped out of the picture plane about a
    // slanted axis, so that neighbouring strands pass over each other at one
    // crossing and under at the other, like links of a chain.
    const qreal tilt = deg(d.tiltDegrees);
    const qreal depth = d.loopRadius * std::sin(tilt);

    std::vector<Item> items;
    for (int loop = 0; loop < d.loops; ++loop) {
        const qreal at = d.loops == 2 ? deg(180.0 * loop) : deg(-90.0 + 120.0 * loop);
        const QPointF centre(mid + d.spread * std::cos(at), mid + d.spread * std::sin(at));
        const qreal axis = at + deg(45);
        const QPointF u(std::cos(axis), std::sin(axis));
        const QPointF v(-u.y(), u.x());
        const qreal along = d.loopRadius;
        const qreal across = d.loopRadius * std::cos(tilt);

        // Place beads at equal steps of the arc length as seen.
        constexpr int kSamples = 2000;
        std::vector<qreal> length(kSamples + 1, 0.0);
        for (int i = 1; i <= kSamples; ++i) {
            const qreal t0 = 2.0 * kPi * (i - 1) / kSamples;
            const qreal t1 = 2.0 * kPi * i / kSamples;
            length[static_cast<std::size_t>(i)] = length[static_cast<std::size_t>(i - 1)]
                + std::hypot(along * (std::cos(t1) - std::cos(t0)), across * (std::sin(t1) - std::sin(t0)));
        }
        const qreal total = length.back();

        struct Placed {
            QPointF pos;
            qreal z;
        };
        std::vector<Placed> placed;
        std::size_t sample = 0;
        for (int k = 0; k < d.beads; ++k) {
            const qreal want = total * (k + 0.5) / d.beads;
            while (sample < kSamples && length[sample + 1] < want)
                ++sample;
            const qreal t = 2.0 * kPi * static_cast<qreal>(sample) / kSamples;
            const qreal x = along * std::cos(t);
            const qreal y = across * std::sin(t);
            placed.push_back({centre + x * u + y * v, depth * std::sin(t)});
        }

        for (int k = 0; k < d.beads; ++k) {
            const Placed& bead = placed[static_cast<std::size_t>(k)];
            const qreal nearness = (bead.z / depth + 1.0) / 2.0; // 0 far .. 1 near
            Item it{};
            it.kind = Item::Bead;
            it.z = bead.z;
            it.a = bead.pos;
            it.r = d.beadRadius * (0.94 + 0.12 * nearness);
            it.colour = (k + 2 * loop) % static_cast<int>(kPalette.size());
            it.shade = d.farShade * (1.0 - nearness);
            items.push_back(it);

            if (d.thread) {
                const Placed& next = placed[static_cast<std::size_t>((k + 1) % d.beads)];
                Item th{};
                th.kind = Item::Thread;
                th.z = std::min(bead.z, next.z) - 0.01; // under both beads
                th.a = bead.pos;
                th.b = next.pos;
                th.r = std::max(3.0, d.beadRadius * 0.3);
                items.push_back(th);
            }
        }
    }

    std::stable_sort(items.begin(), items.end(), [](const Item& l, const Item& r) { return l.z < r.z; });
    return items;
}

// Colours of a bead's shading, shared by the raster and SVG drawings.
QColor highlightOf(const QColor& c)
{
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * 0.65, c.greenF() + (1 - c.greenF()) * 0.65,
                            c.blueF() + (1 - c.blueF()) * 0.65);
}
QColor shadowOf(const QColor& c)
{
    return QColor::fromRgbF(c.redF() * 0.50, c.greenF() * 0.50, c.blueF() * 0.50);
}
QColor edgeOf(const QColor& c, qreal tone)
{
    return QColor::fromRgbF(c.redF() * tone, c.greenF() * tone, c.blueF() * tone);
}
const QColor kThreadColour(0x5a, 0x4a, 0x3c);

// Gradient geometry relative to the bead: focal point up and to the left.
constexpr qreal kFocalX = -0.36;
constexpr qreal kFocalY = -0.42;
constexpr qreal kStopMid = 0.55;

QString num(qreal v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

void paintIcon(QPainter& p, int size)
{
    const std::vector<Item> items = buildItems(size);
    const qreal edgeTone = detailFor(size).edgeTone;
    const qreal k = static_cast<qreal>(size) / kIconGrid;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(k, k);
    const qreal edgeWidth = std::max(1.0 / k * 0.5, 2.0);

    for (const Item& it : items) {
        if (it.kind == Item::Thread) {
            p.setPen(QPen(kThreadColour, it.r, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(it.a, it.b);
            continue;
        }
        const QColor base = kPalette[static_cast<std::size_t>(it.colour)].base;
        QRadialGradient g(it.a, it.r, it.a + QPointF(kFocalX * it.r, kFocalY * it.r));
        g.setColorAt(0.0, highlightOf(base));
        g.setColorAt(kStopMid, base);
        g.setColorAt(1.0, shadowOf(base));
        p.setBrush(g);
        p.setPen(QPen(edgeOf(base, edgeTone), edgeWidth));
        p.drawEllipse(it.a, it.r, it.r);
        if (it.shade > 0.0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgbF(0, 0, 0, it.shade));
            p.drawEllipse(it.a, it.r + edgeWidth / 2, it.r + edgeWidth / 2);
        }
    }
    p.restore();
}

QImage renderIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paintIcon(p, size);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

QString iconSvg()
{
    const std::vector<Item> items = buildItems(kIconGrid);
    const qreal edgeTone = detailFor(kIconGrid).edgeTone;
    const qreal edgeWidth = 2.0; // as in the 256 px raster

    QString s;
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    s += QStringLiteral("<!-- Yamanero window icon: looped strands of coloured beads."
                        " Generated by tools/assetgen. -->\n");
    s += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""
                        " viewBox=\"0 0 256 256\">\n");
    s += QStringLiteral("  <defs>\n");
    for (const BeadColour& c : kPalette) {
        s += QStringLiteral("    <radialGradient id=\"bead-%1\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\""
                            " fx=\"%2\" fy=\"%3\">\n")
                 .arg(QLatin1String(c.name), num(0.5 + kFocalX / 2), num(0.5 + kFocalY / 2));
        s += QStringLiteral("      <stop offset=\"0\" stop-color=\"%1\"/>\n").arg(highlightOf(c.base).name());
        s += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n").arg(num(kStopMid), c.base.name());
        s += QStringLiteral("      <stop offset=\"1\" stop-color=\"%1\"/>\n").arg(shadowOf(c.base).name());
        s += QStringLiteral("    </radialGradient>\n");
    }
    s += QStringLiteral("  </defs>\n");

    for (const Item& it : items) {
        if (it.kind == Item::Thread) {
            s += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\""
                                " stroke-width=\"%6\" stroke-linecap=\"round\"/>\n")
                     .arg(num(it.a.x()), num(it.a.y()), num(it.b.x()), num(it.b.y()), kThreadColour.name(), num(it.r));
            continue;
        }
        const BeadColour& c = kPalette[static_cast<std::size_t>(it.colour)];
        s += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#bead-%4)\""
                            " stroke=\"%5\" stroke-width=\"%6\"/>\n")
                 .arg(num(it.a.x()), num(it.a.y()), num(it.r), QLatin1String(c.name), edgeOf(c.base, edgeTone).name(),
                      num(edgeWidth));
        if (it.shade > 0.0) {
            s += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#000000\""
                                " fill-opacity=\"%4\"/>\n")
                     .arg(num(it.a.x()), num(it.a.y()), num(it.r + edgeWidth / 2), num(it.shade));
        }
    }
    s += QStringLiteral("</svg>\n");
    return s;
}

} // namespace assetgen
