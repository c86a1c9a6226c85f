// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalanswerer.h"

#include "messagebox.h"
#include "messagetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTest>

namespace yamanero::test {

// Answers modal dialogs from inside the event loops that block their callers: a repeating timer
// looks up the active modal widget and, when it is a new one, gives it to the step at the front of
// a queue. Press, TypeNickname and CancelNickname only queue such steps, so they have to be called
// before the code that opens the dialog. Steps run in the order they were queued, and mismatches
// gather as text until the destructor turns them, or steps left over, into a test failure.
ModalAnswerer::ModalAnswerer()
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    poll_.start();
}

// Reports one failure at most: unplanned dialogs come first, and steps left over are mentioned
// only when there were none.
ModalAnswerer::~ModalAnswerer()
{
    // Outside a test (a tool, the soak) the caller reads Unexpected() itself.
    if (!QTest::currentTestFunction())
        return;
    if (!unexpected_.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("unplanned: ") + unexpected_.join(QStringLiteral("; "))), __FILE__,
                     __LINE__);
    else if (!steps_.empty())
        QTest::qFail(qPrintable(QStringLiteral("%1 planned dialog(s) never came").arg(steps_.size())), __FILE__,
                     __LINE__);
}

MessageBox* ModalAnswerer::BoxOf(QWidget* modal)
{
    return qobject_cast<MessageBox*>(modal);
}

BoxOnScreen ModalAnswerer::Read(MessageBox* box)
{
    BoxOnScreen seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    // The icon as it shows: a picture beside the text.
    seen.icon = QMessageBox::NoIcon;
    // Any visible label with a picture counts as Information, whichever picture it is; a hidden
    // one leaves NoIcon.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->pixmap().isNull())
            seen.icon = QMessageBox::Information;
    }
    // The text is on screen through the plain-text view only, and no label in the box reads markup.
    const auto views = box->findChildren<MessageText*>();
    // The size check comes first, so front() is not reached on an empty list.
    bool plain = views.size() == 1 && views.front()->text() == box->text();
    // An empty label passes in any format, but one with text must be set to PlainText; Qt's
    // default, AutoText, fails here.
    for (QLabel* label : box->findChildren<QLabel*>())
        plain = plain && (label->text().isEmpty() || label->textFormat() == Qt::PlainText);
    seen.format = plain ? Qt::PlainText : Qt::RichText;
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text().remove(QLatin1Char('&'));
    // Sorted so that the layout's button order doesn't matter: Yes and No always read as "No",
    // "Yes".
    seen.buttons.sort();
    return seen;
}

void ModalAnswerer::Press(const QString& buttonText, std::function<void()> whileUp)
{
    // Captured by value, because the step runs after Press has returned.
    Then([this, buttonText, whileUp](QWidget* modal) {
        MessageBox* box = BoxOf(modal);
        if (!box) {
            unexpected_ << QStringLiteral("not a message box: %1").arg(modal->metaObject()->className());
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        // Read before whileUp and the click, while the box is still up.
        seen_.push_back(Read(box));
        if (whileUp)
            whileUp();
        if (!Click(box, buttonText)) {
            unexpected_ << QStringLiteral("no button %1 on \"%2\"").arg(buttonText, box->text());
            box->reject();
        }
    });
}

bool ModalAnswerer::Click(MessageBox* box, const QString& buttonText)
{
    for (QAbstractButton* button : box->buttons()) {
        // The match is exact once ampersands are gone: "&Yes" answers to "Yes", not to "yes".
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
        // Set before accept(), which ends the dialog with the value it then holds.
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
    if (modal == handled_)
        return;
    // Noted before the step runs: a step may turn the event loop, and a tick in there would
    // otherwise spend the next step on this same dialog.
    handled_ = modal;
    ++met_;
    if (!steps_.empty()) {
        // Taken off the queue before it runs, so a dialog opened during this step gets the
        // following one.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
        return;
    }
    // Nobody planned this one: it goes at once, and the test fails when the answerer goes.
    QString text = modal->windowTitle();
    if (MessageBox* box = BoxOf(modal))
        text += QStringLiteral(": ") + box->text().left(120);
    unexpected_ << QStringLiteral("unexpected dialog %1").arg(text);
    // reject() ends a dialog's exec() as a cancel; other modal widgets have no such call and are
    // closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace yamanero::test
