// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxpresenter.h"
#include "messenger.h"

#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QList>

#include <cstdint>
#include <optional>
#include <string>

class QAbstractButton;
class QDialogButtonBox;
class QGridLayout;
class QLabel;

namespace yamanero {

class MessageText;

/// The game's modal message box: its text as plain text, an optional information icon and OK or
/// Yes and No, laid out with the style's margins and spacings as the toolkit's own message box
/// is, and answering the keyboard as that box does. It is at least as wide as its title needs on
/// a window manager's title bar, and never larger than the screen it opens on: long lines wrap,
/// even inside a word, and a text taller than the screen scrolls between the icon and the
/// buttons, which stay in view. A screen reader meets it as an alert named with its title, and
/// reads the whole text once with the button that has the focus as it opens. The text can be selected with the mouse;
/// Ctrl+C copies the selection, or the whole text when nothing is selected.
class MessageDialog : public QDialog, private QAbstractNativeEventFilter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageDialog)
public:
    /// defaultButton: the button with the focus that Enter presses; none, or one the box lacks, is
    /// the first button (Yes, or OK).
    MessageDialog(QWidget* parent, QString text, Buttons buttons, Icon icon, const QString& title,
                  std::optional<Answer> defaultButton = std::nullopt);
    ~MessageDialog() override;

    /// Opens the box modal to request.behind and waits. An empty title shows the application's
    /// default title. Anything but the Yes button on a Yes/No box (Escape, the close button)
    /// answers No.
    static Answer Show(const BoxRequest& request);

    const QString& text() const { return text_; }
    QList<QAbstractButton*> buttons() const;
    /// True when the text is taller than the box can be and scrolls.
    bool Scrolls() const { return scrolls_; }
    /// The width the box takes so that a window manager can show its whole title: the title in
    /// the desktop's title-bar font, and room for the buttons of the frame.
    int TitleWidth() const;

    void done(int result) override;

signals:
    /// The box is about to close, while it still has the keyboard.
    void Closing();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void FitTo(const QRect& available, const QMargins& frame);
    /// Gives the keyboard back to the window behind, as the box closes.
    void HandBackKeyboard(QWidget* window);
    void PlaceOverParent(const QRect& available, const QMargins& frame);

    QString text_;
    QGridLayout* grid_ = nullptr;
    QWidget* picture_ = nullptr;
    MessageText* textView_ = nullptr;
    QLabel* spoken_ = nullptr; ///< the text as the focused button's label, until the focus moves
    QDialogButtonBox* buttonBox_ = nullptr;
    bool scrolls_ = false;
    bool watchingInput_ = false;
    /// The X server's time of the player's last key or click while the box was up.
    std::uint32_t inputTime_ = 0;
};

} // namespace yamanero
