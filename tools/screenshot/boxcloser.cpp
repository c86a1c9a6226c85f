// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>

namespace yamanero {

BoxCloser::BoxCloser()
{
    poll_.setInterval(10);
    // A modal box run with exec() blocks its caller but spins its own event loop, where this timer
    // still fires; that is how a box gets closed from outside.
    connect(&poll_, &QTimer::timeout, this, &BoxCloser::Poll);
    poll_.start();
}

void BoxCloser::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) {
        unexpected_ << QStringLiteral("a modal %1").arg(QString::fromLatin1(modal->metaObject()->className()));
        modal->close();
        return;
    }
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // The search covers nested children and finds hidden buttons too, which a player could not
        // press and which must not count as a choice.
        if (button->isVisible())
            buttons << button;
    }
    if (buttons.size() != 1) {
        unexpected_ << QStringLiteral("a box with %1 buttons: %2").arg(buttons.size()).arg(dialog->windowTitle());
        dialog->reject();
        return;
    }
    // Counted first, because click() runs the connected slots before it returns.
    ++closed_;
    buttons.front()->click();
}

} // namespace yamanero
