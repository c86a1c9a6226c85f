// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messenger.h"

#include <QDialog>
#include <QList>

#include <string>

class QAbstractButton;
class QDialogButtonBox;
class QScrollArea;

namespace yamanero {

class MessageText;

/// The game's modal message box: its text as plain text, an optional information icon and OK or
/// Yes and No. It is never larger than the screen it opens on: long lines wrap, even inside a
/// word, and a text taller than the screen scrolls between the icon and the buttons, which stay
/// in view. A screen reader meets it as an alert with its title and its whole text.
class MessageBox : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    MessageBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title);

    /// Opens the box and waits. An empty title shows the application's default title. Anything
    /// but the Yes button on a Yes/No box (Escape, the close button) answers No.
    static Answer Show(QWidget* parent, const std::string& text, Buttons buttons, Icon icon, const std::string& title);

    const QString& text() const { return text_; }
    Icon icon() const { return icon_; }
    QList<QAbstractButton*> buttons() const;
    /// True when the text is taller than the box can be and scrolls.
    bool Scrolls() const { return scrolls_; }

    void done(int result) override;

signals:
    /// The box is about to close, while it still has the keyboard.
    void Closing();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitTo(const QRect& available, const QMargins& frame);
    void PlaceOverParent(const QRect& available, const QMargins& frame);

    QString text_;
    Icon icon_;
    MessageText* textView_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QDialogButtonBox* buttonBox_ = nullptr;
    bool scrolls_ = false;
};

} // namespace yamanero
