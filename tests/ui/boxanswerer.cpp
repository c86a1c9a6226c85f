// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxanswerer.h"

#include "displaytext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <map>

namespace yamanero::test {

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
    if (modal && modal->isVisible())
        Respond(modal);
}

void BoxAnswerer::Respond(QWidget* modal)
{
    ShownBox box;
    box.text = FromDisplay(modal->property("text").toString());
    box.title = modal->windowTitle().toStdString();
    box.icon = Icon::None;
    for (QLabel* label : modal->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->pixmap().isNull())
            box.icon = Icon::Information;
    }
    std::map<QString, QAbstractButton*> buttons;
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            buttons[button->text().remove(QLatin1Char('&'))] = button;
    }
    QStringList names;
    for (const auto& [name, button] : buttons)
        names << name;
    if (names == QStringList{QStringLiteral("OK")}) {
        box.buttons = Buttons::Ok;
    } else if (names == QStringList{QStringLiteral("No"), QStringLiteral("Yes")}) {
        box.buttons = Buttons::YesNo;
    } else {
        problems_ << QStringLiteral("%1 \"%2\" with buttons %3")
                         .arg(modal->metaObject()->className(), modal->windowTitle(), names.join(QLatin1Char(',')));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    box.look = look_();
    box.answer = choose_(box);
    boxes_.push_back(box);
    const QString press = box.answer == Answer::Yes ? QStringLiteral("Yes")
        : box.answer == Answer::No                  ? QStringLiteral("No")
                                                    : QStringLiteral("OK");
    if (buttons.count(press) == 0) {
        problems_ << QStringLiteral("no %1 button on \"%2\"").arg(press, modal->windowTitle());
        static_cast<QDialog*>(modal)->reject();
        return;
    }
    QTest::mouseClick(buttons[press], Qt::LeftButton);
}

} // namespace yamanero::test
