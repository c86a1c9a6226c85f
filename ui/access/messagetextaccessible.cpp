// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagetextaccessible.h"

#include "messagetext.h"

#include <QTextCursor>

namespace yamanero {

// Lets a screen reader read a message box's text and work its caret and selection. Nothing is
// cached: each query asks the view afresh, so offsets are positions in its current text. Changes
// to caret or selection end in setTextCursor on the view, which has one selection at most,
// numbered 0.
MessageTextAccessible::MessageTextAccessible(MessageText* text)
    : QAccessibleWidget(text, QAccessible::Paragraph)
{
}

MessageText* MessageTextAccessible::View() const
{
    return static_cast<MessageText*>(widget());
}

void* MessageTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the text interface is the second base, so its address differs from the
    // object's own, and a void pointer cannot be adjusted later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The view holds the text as one block a line, so its positions are those of the text itself,
// each line break one character.
QString MessageTextAccessible::text(int startOffset, int endOffset) const
{
    // A range that ends before it starts holds nothing.
    if (endOffset < startOffset)
        return {};
    return View()->text().mid(startOffset, endOffset - startOffset);
}

int MessageTextAccessible::characterCount() const
{
    return static_cast<int>(View()->text().size());
}

void MessageTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = View()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int MessageTextAccessible::selectionCount() const
{
    return View()->textCursor().hasSelection() ? 1 : 0;
}

// Offsets are clamped to the text, since a cursor ignores a position outside it: with 10
// characters, (4, 99) selects 4 to 10. The first setPosition moves anchor and caret together, the
// second only the caret, which ends at endOffset.
void MessageTextAccessible::Select(int startOffset, int endOffset)
{
    const int last = characterCount();
    QTextCursor cursor = View()->textCursor();
    cursor.setPosition(qBound(0, startOffset, last));
    cursor.setPosition(qBound(0, endOffset, last), QTextCursor::KeepAnchor);
    View()->setTextCursor(cursor);
}

void MessageTextAccessible::addSelection(int startOffset, int endOffset)
{
    Select(startOffset, endOffset);
}

void MessageTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = View()->textCursor();
    cursor.clearSelection();
    // textCursor() gives a copy, so the change shows only once it is set back. The caret stays
    // put.
    View()->setTextCursor(cursor);
}

void MessageTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Select(startOffset, endOffset);
}

int MessageTextAccessible::cursorPosition() const
{
    return View()->textCursor().position();
}

void MessageTextAccessible::setCursorPosition(int position)
{
    // Equal ends make an empty selection, so this also drops any selection there was.
    Select(position, position);
}

QRect MessageTextAccessible::characterRect(int offset) const
{
    // A cursor of its own leaves the player's caret and selection alone.
    QTextCursor cursor(View()->document());
    cursor.setPosition(qBound(0, offset, characterCount()));
    QRect at = View()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = View()->cursorRect(cursor);
    // cursorRect gives a caret's thin box, so the width comes from the next position: lefts 10 and
    // 18 give right edge 17, 8 pixels wide. At a line's or the text's end the thin box stays.
    if (next.top() == at.top() && next.left() > at.left())
        at.setRight(next.left() - 1);
    return {View()->viewport()->mapToGlobal(at.topLeft()), at.size()};
}

int MessageTextAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = View()->viewport()->mapFromGlobal(point);
    if (!View()->viewport()->rect().contains(inside))
        return -1;
    return View()->cursorForPosition(inside).position();
}

void MessageTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The view scrolls to its own caret, so the range is selected first.
    Select(startIndex, endIndex);
    View()->ensureCursorVisible();
}

QString MessageTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Plain text: no attributes anywhere.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace yamanero
