// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtstartupdialogs.h"

#include "displaytext.h"
#include "messagedialog.h"

#include <QInputDialog>
#include <QLabel>

namespace yamanero {

// Blocks in exec() until the player closes the dialog, then hands back the text exactly as typed,
// without trimming or checking it.
std::string QtStartupDialogs::InputBox(const std::string& prompt, const std::string& title)
{
    QInputDialog dialog;
    dialog.setObjectName("nicknameDialog");
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setInputMode(QInputDialog::TextInput);
    // Set before the loop below, which reaches only labels that already exist.
    dialog.setLabelText(ToDisplay(prompt));
    dialog.setTextValue(QString());
    // The prompt is shown as it is written, never as markup.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Cancelling gives an empty string, the same result as accepting an empty field, so callers
    // cannot tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

Answer QtStartupDialogs::MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    // The null parent means no window owns this box.
    return MessageDialog::Show(nullptr, text, buttons, icon, title);
}

} // namespace yamanero
