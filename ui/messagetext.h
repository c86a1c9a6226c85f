// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextLayout>
#include <QWidget>

namespace yamanero {

/// The text of a message box: plain text, never markup, with line feeds as line breaks. Long
/// lines wrap at a word boundary where there is one and anywhere else where there is not, so a
/// nickname of ten thousand letters still fits the box's width. It lays the text out once per
/// width and paints only the lines in view.
class MessageText : public QWidget {
    Q_OBJECT
public:
    explicit MessageText(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }

    /// The width of the widest line when nothing wraps.
    int NaturalWidth();
    /// Lays the text out at this width and returns the height it takes.
    int HeightAt(int width);
    /// The widest of the lines as they are laid out at the widget's width.
    int WidestLine();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut(int width);
    int WidestLaidOutLine() const;

    QString text_;
    QTextLayout layout_;
    int laidOutWidth_ = -1;
    int laidOutHeight_ = 0;
};

} // namespace yamanero
