// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagetext.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTextOption>

#include <cmath>
#include <limits>

namespace yamanero {

namespace {

/// QTextLayout breaks lines at the Unicode line separator, not at a line feed.
QString LayoutText(QString text)
{
    // One character replaces one, and the parameter is a copy, so text_ keeps its line feeds.
    return text.replace(QChar('\n'), QChar::LineSeparator);
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , layout_(LayoutText(text), font())
{
    setObjectName(QStringLiteral("messageText"));
    // What a screen reader reads out: the whole text, word for word.
    setAccessibleName(text_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MessageText::LayOut(int width)
{
    // All measuring and painting share this one layout, so it always holds the width asked for
    // last.
    if (width == laidOutWidth_)
        return;
    qreal y = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_.endLayout();
    laidOutWidth_ = width;
    laidOutHeight_ = static_cast<int>(std::ceil(y));
}

int MessageText::NaturalWidth()
{
    // At this width only line separators break lines. The layout stays this wide until another
    // width is asked for.
    LayOut(std::numeric_limits<int>::max() / 4);
    return WidestLaidOutLine();
}

int MessageText::WidestLine()
{
    LayOut(width());
    return WidestLaidOutLine();
}

int MessageText::WidestLaidOutLine() const
{
    qreal widest = 0;
    // The natural width is what the text fills, not the width the line was given. Widths of 87 and
    // 120.3 give 121, rounded up so that nothing is cut off.
    for (int i = 0; i < layout_.lineCount(); ++i)
        widest = qMax(widest, layout_.lineAt(i).naturalTextWidth());
    return static_cast<int>(std::ceil(widest));
}

int MessageText::HeightAt(int width)
{
    LayOut(width);
    return laidOutHeight_;
}

QSize MessageText::sizeHint() const
{
    // Reports the last layout without making one; before the first it is 0 by 0.
    return {laidOutWidth_ < 0 ? 0 : laidOutWidth_, laidOutHeight_};
}

int MessageText::heightForWidth(int width) const
{
    // Measuring replaces the shared layout even though this method is const.
    return const_cast<MessageText*>(this)->HeightAt(width);
}

void MessageText::resizeEvent(QResizeEvent*)
{
    LayOut(width());
}

void MessageText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        layout_.setFont(font());
        // No real width equals -1, so the next LayOut runs even at an unchanged width; otherwise
        // the old font's line breaks would stay.
        laidOutWidth_ = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void MessageText::paintEvent(QPaintEvent* event)
{
    // A measurement since the last resize may have left the lines at another width.
    LayOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Only the lines that the scroll area shows are drawn.
    layout_.draw(&painter, QPointF(0, 0), {}, event->rect());
}

} // namespace yamanero
