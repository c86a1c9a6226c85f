// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputdialog.h"

#include "displaytext.h"
#include "ownframe.h"

#include <QInputDialog>
#include <QLabel>

namespace yamanero {

std::string ShowInputDialog(const std::string& prompt, const std::string& title)
{
    QInputDialog dialog;
    dialog.setObjectName("nicknameDialog");
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(ToDisplay(prompt));
    dialog.setTextValue(QString());
    // The prompt is shown as it is written, never as markup.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // The first window of a run: whether the toolkit draws its frame tells how the game's are drawn.
    LearnFramesFrom(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

} // namespace yamanero
