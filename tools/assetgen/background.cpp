// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz-show set. Every rectangle here is matched to where the game
// window puts its labels, so the labels' text lands on calm, dark panels:
//
//   title banner ............ rows 0..50
//   question panel .......... x 20..468,  y 55..297 (label x 32..457, y 64..289)
//   answer bars ............. x 24..232 / 256..464, y 305..338 / 345..378
//   right-hand panel ........ x 480..630, y 54..392
//     lifeline emblems ...... circles at (508,72) (556,72) (604,72), r 15
//     "Your Score" caption .. y 100..116
//     score strip ........... y 120..137 ("P" at x 488, total at x 512)
//     ladder well ........... x 488..617, y 144..385 (rungs are opaque labels)
//   advertisement strip ..... x 30..615, y 396..446, framed by a white line

#include "background.h"

#include "lettering.h"
#include "painthelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstddef>

namespace assetgen {

namespace {

constexpr qreal kW = kBackgroundWidth;
constexpr qreal kH = kBackgroundHeight;

// Panel palette: deep navy glass with a pale blue rim.
const QColor kPanelTop(0x15, 0x1c, 0x5c);
const QColor kPanelBottom(0x07, 0x0b, 0x32);
const QColor kRim(0xb4, 0xcc, 0xff);
const QColor kGold(0xf2, 0xc2, 0x3a);
const QColor kGoldLight(0xff, 0xf0, 0xa8);
const QColor kEmblemInk(0xf4, 0xf6, 0xff);

QLinearGradient verticalGradient(qreal y0, qreal y1, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A level glowing line from x0 to x1 at height y (the rules, wires and dividers of the set).
void paintRule(QPainter& p, qreal x0, qreal x1, qreal y, const QColor& colour, qreal coreWidth, int layers,
               qreal spread)
{
    QPainterPath rule;
    rule.moveTo(x0, y);
    rule.lineTo(x1, y);
    glowStroke(p, rule, colour, coreWidth, layers, spread);
}

// ---------------------------------------------------------------- backdrop

void paintBackdrop(QPainter& p)
{
    // Studio walls: a dark violet that sinks to near-black at the floor.
    QLinearGradient wall(0, 0, 0, kH);
    wall.setColorAt(0.00, QColor(0x10, 0x07, 0x36));
    wall.setColorAt(0.45, QColor(0x22, 0x0c, 0x52));
    wall.setColorAt(1.00, QColor(0x06, 0x02, 0x18));
    p.fillRect(QRectF(0, 0, kW, kH), wall);

    // Soft coloured wash from the set lights.
    const auto wash = [&p](QPointF centre, qreal radius, const QColor& colour) {
        QRadialGradient g(centre, radius);
        g.setColorAt(0, colour);
        g.setColorAt(1, withAlpha(colour, 0));
        p.fillRect(QRectF(0, 0, kW, kH), g);
    };
    wash(QPointF(244, 210), 340, QColor(0x6a, 0x2c, 0xb8, 110));
    wash(QPointF(560, 230), 220, QColor(0x2c, 0x4c, 0xc8, 90));
    wash(QPointF(321, 470), 260, QColor(0x8a, 0x3c, 0xd8, 90));

    // Light beams fanning down from the rig above the banner.
    p.save();
    p.setPen(Qt::NoPen);
    const std::array<qreal, 6> beamX{40, 150, 260, 382, 492, 602};
    for (std::size_t i = 0; i < beamX.size(); ++i) {
        const qreal x = beamX[i];
        const qreal lean = (static_cast<qreal>(i) - 2.5) * 26.0;
        QPainterPath beam;
        beam.moveTo(x - 6, 40);
        beam.lineTo(x + 6, 40);
        beam.lineTo(x + lean + 46, kH);
        beam.lineTo(x + lean - 46, kH);
        beam.closeSubpath();
        QLinearGradient g(0, 40, 0, kH);
        g.setColorAt(0, QColor(0xc8, 0xb8, 0xff, 46));
        g.setColorAt(1, QColor(0xc8, 0xb8, 0xff, 0));
        p.setBrush(g);
        p.drawPath(beam);
    }
    p.restore();

    // Rows of little bulbs down the side walls.
    p.save();
    p.setPen(Qt::NoPen);
    for (int y = 70; y <= 380; y += 22) {
        for (const qreal x : {10.0, 632.0}) {
            QRadialGradient g(QPointF(x, y), 5);
            g.setColorAt(0.0, QColor(0xff, 0xf4, 0xd0, 230));
            g.setColorAt(0.35, QColor(0xff, 0xc8, 0x60, 150));
            g.setColorAt(1.0, QColor(0xff, 0x9c, 0x30, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), 5, 5);
        }
    }
    p.restore();
}

// ------------------------------------------------------------------ banner

void paintSparkle(QPainter& p, QPointF c, qreal r)
{
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c, QPointF(c.x() + r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + r));
    star.quadTo(c, QPointF(c.x() - r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - r));
    p.save();
    QRadialGradient halo(c, r * 1.2);
    halo.setColorAt(0, QColor(0xff, 0xe8, 0x90, 120));
    halo.setColorAt(1, QColor(0xff, 0xe8, 0x90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.2, r * 1.2);
    p.setBrush(kGoldLight);
    p.drawPath(star);
    p.restore();
}

void paintBanner(QPainter& p)
{
    const QRectF band(0, 0, kW, 48);
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0.0, QColor(0x24, 0x12, 0x5e));
    g.setColorAt(0.55, QColor(0x12, 0x08, 0x3a));
    g.setColorAt(1.0, QColor(0x08, 0x04, 0x22));
    p.fillRect(band, g);

    // Warm glow behind the title.
    {
        QRadialGradient glow(QPointF(321, 26), 170);
        glow.setColorAt(0, QColor(0xff, 0xb8, 0x40, 70));
        glow.setColorAt(1, QColor(0xff, 0xb8, 0x40, 0));
        p.save();
        p.setClipRect(band);
        p.fillRect(band, glow);
        p.restore();
    }

    // Gold rule along the bottom of the banner.
    paintRule(p, 0, kW, 48.5, kGold, 1.6, 3, 2.0);

    // Thin rules running in towards the title, ending in sparkles.
    paintRule(p, 14, 196, 25.5, withAlpha(kGold, 190), 1.0, 2, 2.0);
    paintRule(p, 446, 628, 25.5, withAlpha(kGold, 190), 1.0, 2, 2.0);
    paintSparkle(p, QPointF(206, 25.5), 8);
    paintSparkle(p, QPointF(436, 25.5), 8);

    // The title itself: gold lettering with a dark edge and a soft shadow.
    const QPainterPath title = centredTextPath(letteringOutline(Lettering::Title), 38, QPointF(321, 37));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(title.translated(1.5, 2));
    QLinearGradient gold(0, 9, 0, 38);
    gold.setColorAt(0.00, kGoldLight);
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(0.55, QColor(0xe0, 0xa0, 0x20));
    gold.setColorAt(1.00, QColor(0xff, 0xe0, 0x80));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x4a, 0x28, 0x04), 0.9));
    p.drawPath(title);
    p.restore();
}

// ------------------------------------------------------------------ panels

// A rounded glass panel with a glowing rim.
void paintPanel(QPainter& p, const QRectF& r, qreal radius)
{
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);

    // Dark halo so the panel lifts off the wall.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 7));
    p.drawPath(shape.translated(0, 1.5));
    p.restore();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(r.top(), r.bottom(), kPanelTop, kPanelBottom));
    p.drawPath(shape);
    p.restore();

    glowStroke(p, shape, kRim, 1.4, 3, 2.2);

    // A faint inner line just inside the rim.
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(4, 4, -4, -4), radius - 3, radius - 3);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8c, 0xa8, 0xff, 60), 1.0));
    p.drawPath(inner);
    p.restore();
}

// The classic answer bar: a long hexagon with shallow points at each end.
QPainterPath answerShape(qreal x0, qreal x1, qreal y0, qreal y1)
{
    const qreal tip = 11;
    const qreal ym = (y0 + y1) / 2.0;
    QPainterPath path;
    path.moveTo(x0, ym);
    path.lineTo(x0 + tip, y0);
    path.lineTo(x1 - tip, y0);
    path.lineTo(x1, ym);
    path.lineTo(x1 - tip, y1);
    path.lineTo(x0 + tip, y1);
    path.closeSubpath();
    return path;
}

void paintAnswerRows(QPainter& p)
{
    constexpr std::array<std::array<qreal, 2>, 2> rows{{{305.5, 337.5}, {345.5, 377.5}}};
    constexpr std::array<std::array<qreal, 2>, 2> cols{{{24.5, 231.5}, {256.5, 463.5}}};

    for (const auto& row : rows) {
        const qreal ym = (row[0] + row[1]) / 2.0;
        // The wire that threads the two bars of a row together.
        paintRule(p, 16, 474, ym, withAlpha(kRim, 150), 1.0, 2, 2.0);

        for (const auto& col : cols) {
            const QPainterPath bar = answerShape(col[0], col[1], row[0], row[1]);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(verticalGradient(row[0], row[1], kPanelTop, kPanelBottom));
            p.drawPath(bar);
            p.restore();
            glowStroke(p, bar, kRim, 1.2, 2, 2.0);
        }
    }
}

// ------------------------------------------------------------ right column

void paintEmblemDisc(QPainter& p, QPointF c, qreal r)
{
    p.save();
    QRadialGradient fill(c + QPointF(-4, -5), r * 1.3);
    fill.setColorAt(0, QColor(0x34, 0x48, 0xb0));
    fill.setColorAt(1, QColor(0x0a, 0x10, 0x48));
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);

    QLinearGradient ring(c.x(), c.y() - r, c.x(), c.y() + r);
    ring.setColorAt(0, QColor(0xff, 0xff, 0xff));
    ring.setColorAt(0.5, QColor(0xa8, 0xbc, 0xf0));
    ring.setColorAt(1, QColor(0xe4, 0xea, 0xff));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(ring), 1.8));
    p.drawEllipse(c, r - 0.9, r - 0.9);
    p.restore();
}

void paintFiftyFifty(QPainter& p, QPointF c)
{
    const QPainterPath text
        = centredTextPath(letteringOutline(Lettering::FiftyFifty), 9.5, QPointF(c.x(), c.y() + 3.4));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kEmblemInk);
    p.drawPath(text);
    p.restore();
}

void paintTelephone(QPainter& p, QPointF c)
{
    // An old-style handset lying on its back: an arched grip with an ear
    // cup and a mouth cup at the ends, turned a little as if just lifted.
    p.save();
    p.translate(c);
    p.rotate(-8);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEmblemInk, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-8.2, -5.4, 16.4, 13.0), 25 * 16, 130 * 16);

    p.setPen(Qt::NoPen);
    p.setBrush(kEmblemInk);
    for (const qreal side : {-1.0, 1.0}) {
        p.save();
        p.translate(side * 8.0, 2.6);
        p.rotate(side * 28.0);
        QPainterPath cup;
        cup.moveTo(-2.6, -1.6);
        cup.lineTo(2.6, -1.6);
        cup.quadTo(4.8, 2.6, 3.6, 2.9);
        cup.lineTo(-3.6, 2.9);
        cup.quadTo(-4.8, 2.6, -2.6, -1.6);
        cup.closeSubpath();
        p.drawPath(cup);
        p.restore();
    }
    p.restore();
}

void paintAudience(QPainter& p, QPointF c, qreal discRadius)
{
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, discRadius - 1.8, discRadius - 1.8);
    p.setClipPath(clip);

    const auto person = [&p](QPointF head, qreal s, const QColor& ink, const QColor& edge) {
        QPainterPath body;
        const QRectF shoulders(head.x() - 5.6 * s, head.y() + 3.6 * s, 11.2 * s, 11.0 * s);
        body.moveTo(shoulders.left(), shoulders.center().y());
        body.arcTo(shoulders, 180, -180);
        body.closeSubpath();
        QPainterPath skull;
        skull.addEllipse(head, 3.1 * s, 3.1 * s);
        p.setPen(QPen(edge, 1.2));
        p.setBrush(ink);
        p.drawPath(body);
        p.drawPath(skull);
    };

    const QColor edge(0x0e, 0x16, 0x52);
    const QColor back(0xb4, 0xc2, 0xee);
    person(QPointF(c.x() - 6.6, c.y() - 4.2), 0.9, back, edge);
    person(QPointF(c.x() + 6.6, c.y() - 4.2), 0.9, back, edge);
    person(QPointF(c.x(), c.y() - 1.2), 1.12, kEmblemInk, edge);
    p.restore();
}

void paintRightColumn(QPainter& p)
{
    paintPanel(p, QRectF(480.5, 53.5, 149, 338), 12);

    // Lifeline emblems, centred under the three click targets.
    constexpr qreal r = 15;
    const std::array<QPointF, 3> centres{QPointF(508.5, 72.5), QPointF(556.5, 72.5), QPointF(604.5, 72.5)};
    for (const QPointF& c : centres)
        paintEmblemDisc(p, c, r);
    paintFiftyFifty(p, centres[0]);
    paintTelephone(p, centres[1] + QPointF(0, 0.5));
    paintAudience(p, centres[2], r);

    // Divider between the emblems and the score.
    paintRule(p, 492, 618, 95.5, withAlpha(kRim, 110), 0.8, 1, 1.5);

    // The printed caption.
    {
        const QPainterPath caption = centredTextPath(letteringOutline(Lettering::YourScore), 13, QPointF(554, 113));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawPath(caption.translated(0.8, 1));
        p.setBrush(verticalGradient(102, 113, kGoldLight, kGold));
        p.drawPath(caption);
        p.restore();
    }

    // Score strip: plain and almost black so white and orange read well.
    {
        QPainterPath strip;
        strip.addRoundedRect(QRectF(485.5, 118.5, 134, 20), 4, 4);
        p.save();
        p.setBrush(QColor(0x03, 0x04, 0x1a));
        p.setPen(QPen(QColor(0xb4, 0xcc, 0xff, 130), 1.0));
        p.drawPath(strip);
        p.restore();
    }

    // Ladder well behind the rungs.
    {
        const QRectF well(485.5, 141.5, 134, 247);
        p.save();
        p.setBrush(QColor(0x02, 0x03, 0x16));
        p.setPen(QPen(QColor(0xb4, 0xcc, 0xff, 150), 1.0));
        p.drawRoundedRect(well, 2.5, 2.5);
        p.restore();
    }
}

// ---------------------------------------------------- advertisement strip

void paintAdvertStrip(QPainter& p)
{
    const QRectF strip(30.5, 396.5, 584, 49);

    // A charcoal board, only faintly violet: near-neutral and dark, so the
    // red, yellow and peach lettering all keep their colour and contrast
    // (a saturated blue here makes red text swim).
    QLinearGradient g(0, strip.top(), 0, strip.bottom());
    g.setColorAt(0.0, QColor(0x2c, 0x28, 0x34));
    g.setColorAt(0.5, QColor(0x1e, 0x1b, 0x24));
    g.setColorAt(1.0, QColor(0x13, 0x11, 0x18));
    p.fillRect(strip, g);

    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 1.0));
    p.drawRect(strip);
    p.restore();
}

} // namespace

void paintBackground(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setClipRect(QRectF(0, 0, kW, kH));

    paintBackdrop(p);
    paintBanner(p);
    paintPanel(p, QRectF(20.5, 55.5, 447, 241), 16);
    paintAnswerRows(p);
    paintRightColumn(p);
    paintAdvertStrip(p);

    p.restore();
}

} // namespace assetgen
