// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxanswerer.h"

#include "displaytext.h"
#include "messagebox.h"
#include "modalanswerer.h"

#include <QApplication>
#include <QDialog>

namespace yamanero::test {

// A zero-interval timer drives everything here: it fires whenever the event loop is idle,
// including the loop a modal box runs while its caller waits, so a box gets answered although the
// code that opened it is blocked.
BoxAnswerer::BoxAnswerer(LookReader look, Chooser choose)
    : look_(std::move(look))
    , choose_(std::move(choose))
{
    // Each box waits one poll at most: a storm opens thousands.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    poll_.start();
}

void BoxAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A modal widget that is not on screen yet is left for a later poll.
    if (modal && modal->isVisible())
        Respond(modal);
}

void BoxAnswerer::Respond(QWidget* modal)
{
    MessageBox* shown = ModalAnswerer::BoxOf(modal);
    // When no message box is found the button list stays empty and matches neither case below, so
    // past those checks `shown` is never null.
    const BoxOnScreen seen = shown ? ModalAnswerer::Read(shown) : BoxOnScreen{};
    AskedBox box;
    if (seen.buttons == QStringList{QStringLiteral("OK")}) {
        box.buttons = Buttons::Ok;
    } else if (seen.buttons == QStringList{QStringLiteral("No"), QStringLiteral("Yes")}) {
        box.buttons = Buttons::YesNo;
    } else {
        problems_ << QStringLiteral("%1 \"%2\" with buttons %3")
                         .arg(modal->metaObject()->className(), modal->windowTitle(),
                              seen.buttons.join(QLatin1Char(',')));
        // Rejecting ends the dialog without choosing a button; nothing is added to `boxes_` on
        // this path.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    box.text = FromDisplay(seen.text);
    box.title = seen.title.toStdString();
    box.icon = seen.icon == QMessageBox::Information ? Icon::Information : Icon::None;
    // Taken before the click, while the box is still up, so the chooser can use it too.
    box.look = look_();
    box.answer = choose_(box);
    boxes_.push_back(box);
    const QString press = box.answer == Answer::Yes ? QStringLiteral("Yes")
        : box.answer == Answer::No                  ? QStringLiteral("No")
                                                    : QStringLiteral("OK");
    // An answer the box has no button for, such as Ok on a Yes/No box, ends up here: it is noted
    // and the box rejected, yet its entry stays in `boxes_`.
    if (!ModalAnswerer::Click(shown, press)) {
        problems_ << QStringLiteral("no %1 button on \"%2\"").arg(press, modal->windowTitle());
        shown->reject();
    }
}

} // namespace yamanero::test
