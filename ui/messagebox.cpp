// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "displaytext.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>

namespace yamanero {

Answer MessageBox::Show(QWidget* parent, const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    int pressed = QMessageBox::NoButton;
    {
        QMessageBox box(parent);
        box.setTextFormat(Qt::PlainText);
        box.setText(ToDisplay(text));
        box.setWindowTitle(title.empty() ? QGuiApplication::applicationDisplayName() : QString::fromStdString(title));
        box.setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
        if (buttons == Buttons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        // Hand the keyboard back to the game window as the box goes, so its shortcuts work straight
        // away even where no window manager does it: asked while the box still has the focus, the
        // display server takes the request; asked after, it may drop it as out of date.
        if (parent) {
            QObject::connect(&box, &QMessageBox::buttonClicked, parent, [parent] {
                if (parent->isVisible())
                    parent->activateWindow();
            });
        }
        pressed = box.exec();
    }
    // Where no display server is involved, the request is only served once the box is gone.
    if (parent && parent->isVisible())
        parent->activateWindow();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace yamanero
