// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagetext.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>
#include <utility>

namespace yamanero {

MessageText::MessageText(QString text, QWidget* parent)
    : QTextEdit(parent)
    , text_(std::move(text))
{
    setObjectName(QStringLiteral("messageText"));
    // A screen reader reads the text itself, word for word, through the text interface; it has no
    // name besides, which would be read out before the same text.
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Selectable with the mouse, as the text of a desktop message box is; a click on it takes the
    // focus, so that Ctrl+C reaches it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    SetUp(document());
    MatchTheBox();
    setPlainText(text_);
    SetUp(&measured_);
    measured_.setPlainText(text_);
}

void MessageText::SetUp(QTextDocument* laidOut) const
{
    laidOut->setDocumentMargin(0);
    laidOut->setDefaultFont(font());
    laidOut->setUndoRedoEnabled(false);
    QTextOption option = laidOut->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    laidOut->setDefaultTextOption(option);
}

void MessageText::MatchTheBox()
{
    // The box's own background and text colour, as a label has them, in every state.
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, colours.color(group, QPalette::Window));
        colours.setColor(group, QPalette::Text, colours.color(group, QPalette::WindowText));
    }
    setPalette(colours);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

void MessageText::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        MatchTheBox();
    if (event->type() == QEvent::FontChange)
        measured_.setDefaultFont(font());
}

void MessageText::SetTextSize(const QSize& size)
{
    textSize_ = size;
    setFixedWidth(size.width());
    setMinimumHeight(size.height());
    setMaximumHeight(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    updateGeometry();
}

QSize MessageText::sizeHint() const
{
    return textSize_.isValid() ? textSize_ : QTextEdit::sizeHint();
}

QSize MessageText::minimumSizeHint() const
{
    return textSize_.isValid() ? textSize_ : QTextEdit::minimumSizeHint();
}

void MessageText::resizeEvent(QResizeEvent* event)
{
    // Beside a tall icon the row may be taller than the text; the text stands in its middle.
    // The view's own height: the scroll area hands this handler its viewport's resizes too, whose
    // height is what the margins leave. Only on a change, since setting them lays the view out again.
    const int spare = textSize_.isValid() ? qMax(0, height() - textSize_.height()) : 0;
    const QMargins margins(0, spare / 2, 0, spare - spare / 2);
    if (margins != viewportMargins())
        setViewportMargins(margins);
    QTextEdit::resizeEvent(event);
}

int MessageText::NaturalWidth()
{
    measured_.setTextWidth(-1);
    return static_cast<int>(std::ceil(measured_.idealWidth()));
}

int MessageText::WidestWord()
{
    // Laid out as narrow as can be with breaks only between words, each line is a word, and the
    // widest line the widest word.
    QTextOption option = measured_.defaultTextOption();
    const QTextOption::WrapMode wrap = option.wrapMode();
    option.setWrapMode(QTextOption::WordWrap);
    measured_.setDefaultTextOption(option);
    measured_.setTextWidth(1);
    const int widest = static_cast<int>(std::ceil(measured_.idealWidth()));
    option.setWrapMode(wrap);
    measured_.setDefaultTextOption(option);
    return widest;
}

int MessageText::HeightAt(int width)
{
    measured_.setTextWidth(width);
    return static_cast<int>(std::ceil(measured_.size().height()));
}

QString MessageText::SelectedText() const
{
    // The selection keeps the text's own characters; only its line breaks come as separators.
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QChar('\n'));
    selected.replace(QChar::LineSeparator, QChar('\n'));
    return selected;
}

QString MessageText::CopiedText() const
{
    return textCursor().hasSelection() ? SelectedText() : text_;
}

void MessageText::CopyToClipboard() const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(CopiedText());
}

QMimeData* MessageText::createMimeDataFromSelection() const
{
    // Plain text only, whether copied, dragged or taken as the selection a middle click pastes.
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

void MessageText::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The toolkit's Copy copies only a selection; ours copies what Ctrl+C does, so it is there
    // with nothing selected too. The toolkit connects its Copy to the copy() of the view's text
    // control, a child of the view: only that connection goes, the menu's own stay.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-copy")) {
            for (QObject* child : children()) {
                if (child->metaObject()->indexOfSlot("copy()") >= 0)
                    action->disconnect(child);
            }
            action->setEnabled(true);
            connect(action, &QAction::triggered, this, &MessageText::CopyToClipboard);
        }
    }
    menu->popup(event->globalPos());
}

void MessageText::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace yamanero
