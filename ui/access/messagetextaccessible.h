// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace yamanero {

class MessageText;

/// How a screen reader sees a box's text: one paragraph named with the whole text, whose
/// characters, caret and selection it can read too, as the player selects with the mouse.
class MessageTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MessageTextAccessible(MessageText* text);

    void* interface_cast(QAccessible::InterfaceType type) override;

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    MessageText* View() const;
    void Select(int startOffset, int endOffset);
};

} // namespace yamanero
