// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextDocument>
#include <QTextEdit>

class QMimeData;

namespace yamanero {

/// The text of a message box: plain text, never markup, with line feeds as line breaks, read-only
/// and without a frame on the box's own background. Long lines wrap at a word boundary where there
/// is one and anywhere else where there is not, so a nickname of ten thousand letters still fits
/// the box's width; a text taller than the box can be scrolls. The player can select it with the
/// mouse, and Ctrl+C copies the selection, or the whole text when nothing is selected, always as
/// plain text. Its context menu's Copy copies the same.
class MessageText : public QTextEdit {
    Q_OBJECT
public:
    explicit MessageText(QString text, QWidget* parent = nullptr);

    /// The text exactly as the box was given it.
    const QString& text() const { return text_; }

    /// The width of the widest line when nothing wraps.
    int NaturalWidth();
    /// Lays the text out at this width and returns the height it takes.
    int HeightAt(int width);
    /// The width of the widest word, which fits on a line without breaking inside it.
    int WidestWord();

    /// What Ctrl+C copies: the selection, or the whole text when nothing is selected.
    QString CopiedText() const;
    /// Puts CopiedText() on the clipboard as plain text.
    void CopyToClipboard() const;

    /// Gives the view the size its text takes at its width: its width stays, and its height may
    /// grow with the row the box gives it, the text then standing in the middle of that height,
    /// as a label's does.
    void SetTextSize(const QSize& size);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MatchTheBox();
    void SetUp(QTextDocument* document) const;
    QString SelectedText() const;

    QString text_;
    /// The same text, laid out at the widths the box tries; the view lays out its own as it is
    /// shown and resized, and would have no other width.
    QTextDocument measured_;
    QSize textSize_;
};

} // namespace yamanero
