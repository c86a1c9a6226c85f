// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalanswerer.h"

#include "messagedialog.h"
#include "messagetext.h"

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

MessageDialog* ModalAnswerer::BoxOf(QWidget* modal)
{
    return qobject_cast<MessageDialog*>(modal);
}

SeenBox ModalAnswerer::Read(MessageDialog* box)
{
    SeenBox seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    // The icon as it shows: a picture beside the text.
    seen.icon = QMessageBox::NoIcon;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->pixmap().isNull())
            seen.icon = QMessageBox::Information;
    }
    // The text is on screen through the plain-text view only, and no label in the box reads markup.
    const auto views = box->findChildren<MessageText*>();
    bool plain = views.size() == 1 && views.front()->text() == box->text();
    for (QLabel* label : box->findChildren<QLabel*>())
        plain = plain && (label->text().isEmpty() || label->textFormat() == Qt::PlainText);
    seen.format = plain ? Qt::PlainText : Qt::RichText;
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text().remove(QLatin1Char('&'));
    seen.buttons.sort();
    return seen;
}

void ModalAnswerer::Press(const QString& buttonText, std::function<void()> whileUp)
{
    Then([this, buttonText, whileUp](QWidget* modal) {
        MessageDialog* box = BoxOf(modal);
        if (!box) {
            unexpected_ << QStringLiteral("not a message box: %1").arg(modal->metaObject()->className());
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seen_.push_back(Read(box));
        if (whileUp)
            whileUp();
        if (!Click(box, buttonText)) {
            unexpected_ << QStringLiteral("no button %1 on \"%2\"").arg(buttonText, box->text());
            box->reject();
        }
    });
}

bool ModalAnswerer::Click(MessageDialog* box, const QString& buttonText)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == buttonText) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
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
        if (MessageDialog* box = BoxOf(modal))
            text += QStringLiteral(": ") + box->text();
        unexpected_ << QStringLiteral("unexpected dialog %1").arg(text);
        lonely_ = nullptr;
        static_cast<QDialog*>(modal)->reject();
    }
}

} // namespace yamanero::test
