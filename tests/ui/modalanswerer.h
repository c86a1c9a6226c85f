// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace yamanero {
class MessageDialog;
}

namespace yamanero::test {

/// A real modal box as the player saw it.
struct SeenBox {
    QString text;
    QString title;
    QStringList buttons; ///< the buttons' texts, access-key ampersands removed
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    /// PlainText when every text in the box is shown as it is written, never as markup.
    Qt::TextFormat format = Qt::AutoText;
};

/// Answers the real modal dialogs while a test waits inside them: it watches for the active
/// modal widget and hands it to the next queued step. A dialog that shows up with no step
/// queued is recorded as unexpected and closed, so a test never hangs on it.
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(QWidget* modal)>;

    ModalAnswerer();

    void Then(Step step) { steps_.push_back(std::move(step)); }
    /// Reads the next message box into Seen() and presses the button with this text.
    void Press(const QString& buttonText, std::function<void()> whileUp = {});
    /// Types into the nickname dialog and presses OK, or cancels it.
    void TypeNickname(const QString& text);
    void CancelNickname();

    const std::vector<SeenBox>& Seen() const { return seen_; }
    int Pending() const { return static_cast<int>(steps_.size()); }
    const QStringList& Unexpected() const { return unexpected_; }

    /// The game's message box as the player sees it; null for any other dialog.
    static MessageDialog* BoxOf(QWidget* modal);
    /// What the shown box says and shows: its text, title, buttons, the icon if one shows, and
    /// whether all of it is plain text.
    static SeenBox Read(MessageDialog* box);
    /// Clicks the box's button with this text, as the player's mouse would; false if it has none.
    static bool Click(MessageDialog* box, const QString& buttonText);

private:
    void Poll();

    QTimer poll_;
    std::deque<Step> steps_;
    std::vector<SeenBox> seen_;
    QStringList unexpected_;
    QWidget* lonely_ = nullptr;
    int lonelyPolls_ = 0;
};

} // namespace yamanero::test
