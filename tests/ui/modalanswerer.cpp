// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTest>

namespace yamanero::test {

ModalAnswerer::ModalAnswerer()
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    poll_.start();
}

SeenBox ModalAnswerer::Read(QMessageBox* box)
{
    SeenBox seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text().remove(QLatin1Char('&'));
    seen.buttons.sort();
    return seen;
}

void ModalAnswerer::Press(const QString& buttonText, std::function<void()> whileUp)
{
    Then([this, buttonText, whileUp](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            unexpected_ << QStringLiteral("not a message box: %1").arg(modal->metaObject()->className());
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seen_.push_back(Read(box));
        if (whileUp)
            whileUp();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        unexpected_ << QStringLiteral("no button %1 on \"%2\"").arg(buttonText, box->text());
        box->reject();
    });
}

void ModalAnswerer::TypeNickname(const QString& text)
{
    Then([this, text](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog) {
            unexpected_ << QStringLiteral("expected the nickname dialog, got %1").arg(modal->windowTitle());
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        dialog->setTextValue(text);
        dialog->accept();
    });
}

void ModalAnswerer::CancelNickname()
{
    Then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
}

void ModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        lonely_ = nullptr;
        step(modal);
        return;
    }
    // Nobody expected this one: give the test a moment to queue a step, then close it.
    if (modal != lonely_) {
        lonely_ = modal;
        lonelyPolls_ = 0;
    }
    if (++lonelyPolls_ > 400) {
        QString text = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text += QStringLiteral(": ") + box->text();
        unexpected_ << QStringLiteral("unexpected dialog %1").arg(text);
        lonely_ = nullptr;
        static_cast<QDialog*>(modal)->reject();
    }
}

} // namespace yamanero::test
