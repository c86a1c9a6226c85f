// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeview.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace yamanero {
class MessageDialog;
}

namespace yamanero::test {

/// A real modal box as the player saw it on the screen.
struct BoxOnScreen {
    QString text;
    QString title;
    QStringList buttons; ///< the buttons' texts, access-key ampersands removed
    QString defaultButton; ///< the text of the button Enter presses, as in buttons
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    /// PlainText when every text in the box is shown as it is written, never as markup.
    Qt::TextFormat format = Qt::AutoText;
};

/// Answers the real modal dialogs while a test waits inside them: as a window shows, it looks, at
/// the next turn of the event loop (the dialog's own, once it is up), for the active modal widget
/// and hands it to the next queued step. A dialog that shows up with no step
/// queued is recorded as unexpected and closed at once, so a test never hangs on it; and when the
/// answerer goes, inside a running test, an unexpected dialog or a step no dialog came for fails
/// that test, whether or not the test asked.
///
/// For long unscripted play (the storms, the soak, the screenshot) it answers every box instead:
/// it reads the box the way the player sees it together with the window behind it, asks a chooser
/// for the answer and clicks that button. A dialog it cannot read as one of the game's boxes, or
/// whose chosen button it lacks, is unexpected.
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(QWidget* modal)>;
    using LookReader = std::function<Look()>;
    using Chooser = std::function<Answer(const AskedBox&)>;

    ModalAnswerer();
    /// Answers every box that no queued step covers with the chooser's answer.
    ModalAnswerer(LookReader look, Chooser choose);
    ~ModalAnswerer() override;

    void Then(Step step) { steps_.push_back(std::move(step)); }
    /// Reads the next message box into Seen() and presses the button with this text.
    void Press(const QString& buttonText, std::function<void()> whileUp = {});
    /// Reads the next message box into Seen() and presses Escape on it.
    void PressEscape();
    /// Types into the nickname dialog and presses OK, or cancels it.
    void TypeNickname(const QString& text);
    void CancelNickname();

    const std::vector<BoxOnScreen>& Seen() const { return seen_; }
    int Pending() const { return static_cast<int>(steps_.size()); }
    const QStringList& Unexpected() const { return unexpected_; }
    /// Every modal dialog met so far, planned or not.
    int Met() const { return met_; }
    /// The boxes the chooser answered since the last Clear(), as the game asked them, with the
    /// window behind each and the answer given.
    const std::vector<AskedBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

    /// The game's message box as the player sees it; null for any other dialog.
    static MessageDialog* BoxOf(QWidget* modal);
    /// What the shown box says and shows: its text, title, buttons, the icon if one shows, and
    /// whether all of it is plain text.
    static BoxOnScreen Read(MessageDialog* box);
    /// Clicks the box's button with this text, as the player's mouse would; false if it has none.
    static bool Click(MessageDialog* box, const QString& buttonText);
    /// The box as the game asked for it, read back from what it showed: its text with the game's
    /// line breaks, OK or Yes and No (false if it showed other buttons), its title and icon.
    static bool AskedOf(const BoxOnScreen& seen, AskedBox* asked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Reads the next message box into Seen(), then acts on it.
    void OnBox(std::function<void(MessageDialog*)> act);
    /// Meets the active modal dialog, unless it is the one met last.
    void Meet();
    void Choose(QWidget* modal);
    void Unexpected(QWidget* modal, const QString& why);

    std::deque<Step> steps_;
    std::vector<BoxOnScreen> seen_;
    QStringList unexpected_;
    LookReader look_;
    Chooser choose_;
    std::vector<AskedBox> boxes_;
    /// The dialog last handed to a step or closed: while it stays up it is left alone.
    QPointer<QWidget> handled_;
    int met_ = 0;
};

} // namespace yamanero::test
